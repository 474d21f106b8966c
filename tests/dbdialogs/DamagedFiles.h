// Damage done to a database file by code, for the tests of its repair and
// compaction: the file read as SQLite itself sees it, its pages found by what
// they hold (dbstat) and counted, its bytes or pages overwritten, pages copied
// over one another, a statement's text changed in place, or cut off.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace DamagedFiles {

inline int caseless(void *, int an, const void *a, int bn, const void *b)
{
    return QString::fromUtf8(static_cast<const char *>(a), an)
        .compare(QString::fromUtf8(static_cast<const char *>(b), bn), Qt::CaseInsensitive);
}

// The file as SQLite itself sees it, with the program's collation.
class Raw {
public:
    explicit Raw(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_create_collation(db_, "CXNOCASE", SQLITE_UTF8, nullptr, caseless);
    }
    ~Raw() { sqlite3_close(db_); }
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;

    // Each row of the query as one text; a failing query gives "error: ...".
    QStringList Rows(const QByteArray &sql) const
    {
        QStringList rows;
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &s, nullptr) != SQLITE_OK)
            return {QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db_))};
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
                row << (text ? QString::fromUtf8(text) : QStringLiteral("<null>"));
            }
            rows << row.join(QLatin1Char('|'));
        }
        if (rc != SQLITE_DONE)
            rows << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(s);
        return rows;
    }
    // Every row of every table, read from the tables themselves (never
    // through an index), each with its table's name.
    QStringList AllRows() const
    {
        QStringList all;
        for (const QString &table : Rows("SELECT name FROM sqlite_schema WHERE type='table' AND name NOT LIKE "
                                         "'sqlite%' ORDER BY name")) {
            const QByteArray quoted = '"' + table.toUtf8() + '"';
            for (const QString &row : Rows("SELECT * FROM " + quoted + " NOT INDEXED ORDER BY rowid"))
                all << table + QLatin1Char(':') + row;
        }
        return all;
    }
    int Page(const QByteArray &sql) const
    {
        const QStringList rows = Rows(sql);
        return rows.isEmpty() ? 0 : rows.first().toInt();
    }
    // The pages of the table or index of that name, of one kind ("leaf",
    // "internal", "overflow"), as dbstat lists them.
    QList<int> Pages(const QString &name, const char *kind) const
    {
        QList<int> pages;
        for (const QString &page : Rows("SELECT pageno FROM dbstat WHERE name='" + name.toUtf8() +
                                        "' AND pagetype='" + kind + "' ORDER BY pageno"))
            pages << page.toInt();
        return pages;
    }

private:
    sqlite3 *db_ = nullptr;
};

// Runs statements on the file as SQLite itself, with the program's collation.
inline void execute(const QString &path, const QByteArray &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_create_collation(db, "CXNOCASE", SQLITE_UTF8, nullptr, caseless);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
    const QString text = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text.toStdString();
}

inline int pageSizeOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(18);
    const int size = (uint8_t(head[16]) << 8) | uint8_t(head[17]);
    return size == 1 ? 65536 : size;
}

inline QByteArray readPage(const QString &path, int page)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(page - 1) * pageSizeOf(path)))
        return {};
    return f.read(pageSizeOf(path));
}

// The bytes written over the file's from that offset on.
inline void writeAt(const QString &path, qint64 at, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline void writePage(const QString &path, int page, const QByteArray &bytes)
{
    const int size = pageSizeOf(path);
    ASSERT_EQ(bytes.size(), size);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(page - 1) * size));
    ASSERT_EQ(f.write(bytes), size);
}

inline void scramblePage(const QString &path, int page)
{
    QRandomGenerator random{quint32(page)};
    QByteArray bytes(pageSizeOf(path), '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    writePage(path, page, bytes);
}

// Page `from` copied over page `over` (page 1 holds the file's header before
// its cells, so it is never the one copied).
inline void copyPage(const QString &path, int from, int over)
{
    ASSERT_NE(from, 1);
    writePage(path, over, readPage(path, from));
}

// One text of the schema's statements changed on the page that holds it, to
// another of the same length: the pages stay whole.
inline void changeStatement(const QString &path, const QByteArray &from, const QByteArray &to)
{
    ASSERT_EQ(from.size(), to.size());
    QList<int> pages;
    {
        const Raw raw(path);
        pages = raw.Pages(QStringLiteral("sqlite_schema"), "leaf");
    }
    int changed = 0;
    for (int page : pages) {
        QByteArray bytes = readPage(path, page);
        const qsizetype at = bytes.indexOf(from);
        if (at < 0)
            continue;
        bytes.replace(at, from.size(), to);
        writePage(path, page, bytes);
        ++changed;
    }
    ASSERT_EQ(changed, 1) << "the statement's text is on one page";
}

// The file without the pages from `first` on, those after moving up.
inline void cutOut(const QString &path, int first, int count)
{
    const qint64 size = pageSizeOf(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes.remove(qint64(first - 1) * size, qint64(count) * size);
    ASSERT_TRUE(f.resize(0));
    ASSERT_TRUE(f.seek(0));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The file cut short by that many bytes.
inline void cut(const QString &path, qint64 bytes)
{
    ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - bytes));
}

inline uint32_t bigEndian(const QByteArray &bytes, int at, int width)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | uint8_t(bytes[at + i]);
    return value;
}

// A number as the header stores it: `width` bytes, the most significant first.
inline QByteArray bigEndianBytes(int width, uint32_t value)
{
    QByteArray bytes(width, '\0');
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xff);
    return bytes;
}

// The row ids of the cells on a leaf page of a table.
inline QList<qint64> leafRowIds(const QByteArray &page, int headerOffset = 0)
{
    auto varint = [&page](int &at) {
        qint64 value = 0;
        for (int i = 0; i < 9; ++i) {
            const uint8_t byte = uint8_t(page[at++]);
            if (i == 8)
                return (value << 8) | byte;
            value = (value << 7) | (byte & 0x7f);
            if (!(byte & 0x80))
                break;
        }
        return value;
    };
    QList<qint64> ids;
    const int cells = int(bigEndian(page, headerOffset + 3, 2));
    for (int i = 0; i < cells; ++i) {
        int at = int(bigEndian(page, headerOffset + 8 + 2 * i, 2));
        varint(at); // the payload's size
        ids << varint(at);
    }
    return ids;
}

inline QString integrity(const QString &path)
{
    return Raw(path).Rows("PRAGMA integrity_check").join(QLatin1Char(' '));
}

// The file's pages, as its header counts them.
inline int pageCount(const QString &path)
{
    return Raw(path).Rows("PRAGMA page_count").value(0).toInt();
}

// The whole b-tree pages of the file but page 1, as SQLite itself counts them.
inline int treePagesAfterTheFirst(const QString &path)
{
    return Raw(path)
        .Rows("SELECT count(*) FROM dbstat WHERE pagetype IN ('internal', 'leaf') AND pageno > 1")
        .value(0)
        .toInt();
}

} // namespace DamagedFiles
