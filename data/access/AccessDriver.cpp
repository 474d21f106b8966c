// The Access file reader. mdbtools lists the tables and their columns, indexes and
// field properties, and walks the rows; numbers and dates are read from the row's
// bytes (the library's own text forms keep only eight digits), text through the
// library's conversion to UTF-8. A table named in a query is copied once into the
// shared connection's temporary schema as "acc<n>$<table>", where the query runs.
// mdbtools trusts the file it reads: a damaged file can make it loop for ever,
// crash, or repeat a stale page as if it were the next one. So every page it
// reads comes through a stream that knows the file's true end, and a file is
// first read whole by a child process bounded in time and memory; only a file
// read to its end without a fault is opened. The library passes over pages it
// cannot place, so a table (the catalog too) that reads fewer rows than its
// definition declares, a definition that names a field twice, or a complaint
// of the library that it read in part, is a fault as well.
#include "data/access/AccessDriver.h"

#include "data/access/DaoErrors.h"
#include "data/access/JetSql.h"
#include "data/access/JetText.h"
#include "data/access/JetValues.h"
#include "data/access/TransactionScope.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" {
#include <mdbtools.h>
}

namespace AccessEngine {

namespace {

constexpr size_t kBindSize = 256 * 1024;

QString fromUtf8(const char *s)
{
    return QString::fromUtf8(s);
}

int32_t daoTypeOf(int mdbType)
{
    switch (mdbType) {
    case MDB_BOOL: return DaoType::Boolean;
    case MDB_BYTE: return DaoType::Byte;
    case MDB_INT: return DaoType::Integer;
    case MDB_LONGINT: return DaoType::Long;
    case MDB_MONEY: return DaoType::Currency;
    case MDB_FLOAT: return DaoType::Single;
    case MDB_DOUBLE: return DaoType::Double;
    case MDB_DATETIME: return DaoType::Date;
    case MDB_BINARY: return DaoType::Binary;
    case MDB_TEXT: return DaoType::Text;
    case MDB_OLE: return DaoType::LongBinary;
    case MDB_MEMO: return DaoType::Memo;
    case MDB_REPID: return DaoType::GUID;
    case MDB_NUMERIC: return DaoType::Decimal;
    default: return DaoType::LongBinary;
    }
}

[[noreturn]] void refuseWrite(const QString &path)
{
    DaoErrors::Raise(DaoErr::ReadOnly, {},
                     QStringLiteral("The Access file '%1' is opened read-only; nothing in it can be changed.").arg(path));
}

int nextPrefix()
{
    static int n = 0;
    return ++n;
}

// The exit code of a checking child that met a damaged page.
constexpr int kDamagedExit = 3;

// The file as mdbtools sees it after opening: reads go to the file itself, and
// a read that reaches past the true end marks the file damaged. The end is
// reported far away, so that the library asks for such a page instead of
// quietly keeping the page it read before.
struct PageStream {
    int fd = -1;
    off_t size = 0;
    off_t pos = 0;
    bool damaged = false;
    bool exitOnDamage = false;

    static ssize_t read(void *cookie, char *buffer, size_t n)
    {
        auto *s = static_cast<PageStream *>(cookie);
        if (s->pos < 0 || s->pos >= s->size || static_cast<off_t>(n) > s->size - s->pos) {
            s->damaged = true;
            if (s->exitOnDamage)
                ::_exit(kDamagedExit);
            if (s->pos < 0 || s->pos >= s->size)
                return 0;
            n = static_cast<size_t>(s->size - s->pos);
        }
        ssize_t got;
        do
            got = ::pread(s->fd, buffer, n, s->pos);
        while (got < 0 && errno == EINTR);
        if (got > 0)
            s->pos += got;
        return got;
    }
    static ssize_t write(void *, const char *, size_t) { return -1; }
    static int seek(void *cookie, off64_t *offset, int whence)
    {
        auto *s = static_cast<PageStream *>(cookie);
        constexpr off_t kFarEnd = off_t(1) << 52;
        switch (whence) {
        case SEEK_SET: s->pos = *offset; break;
        case SEEK_CUR: s->pos += *offset; break;
        case SEEK_END: s->pos = kFarEnd + *offset; break;
        default: return -1;
        }
        *offset = s->pos;
        return 0;
    }
    static int close(void *cookie)
    {
        auto *s = static_cast<PageStream *>(cookie);
        const int rc = s->fd >= 0 ? ::close(s->fd) : 0;
        delete s;
        return rc;
    }
};

// How a reader treats damage: the checking child leaves at once.
enum class ReaderRole { Open, Check };

void checkReadable(const QString &path);

// One Access file, open for reading.
class Reader {
public:
    explicit Reader(const QString &path, ReaderRole role = ReaderRole::Open) : path_(path)
    {
        if (role == ReaderRole::Open)
            checkReadable(path);
        const QByteArray p = QFile::encodeName(path);
        mdb_ = mdb_open(p.constData(), MDB_NOFLAGS);
        if (!mdb_)
            DaoErrors::Raise(DaoErr::UnrecognisedFormat, {path});
        watchPages(p, role == ReaderRole::Check);
        mdb_set_bind_size(mdb_, kBindSize);
        mdb_set_boolean_fmt_numbers(mdb_);
        mdb_set_date_fmt(mdb_, "%Y-%m-%d %H:%M:%S");
        if (!mdb_read_catalog(mdb_, MDB_TABLE) || damaged() || !catalogWhole()) {
            mdb_close(mdb_);
            mdb_ = nullptr;
            DaoErrors::Raise(DaoErr::Corrupt, {path});
        }
        for (unsigned i = 0; i < mdb_->num_catalog; ++i) {
            auto *e = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb_->catalog, i));
            if (e->object_type == MDB_TABLE && !mdb_is_system_table(e))
                names_ << fromUtf8(e->object_name);
        }
        std::sort(names_.begin(), names_.end(), [](const QString &a, const QString &b) { return JetText::Compare(a, b) < 0; });
    }
    ~Reader()
    {
        if (mdb_)
            mdb_close(mdb_);
    }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    const QStringList &Names() const { return names_; }
    QString Version() const
    {
        const int v = mdb_->f->jet_version;
        return v == 0 ? QStringLiteral("3.0") : (v == 1 ? QStringLiteral("4.0") : QStringLiteral("12.0"));
    }

    QString ExactName(const QString &name) const
    {
        for (const QString &n : names_)
            if (JetText::Equal(n, name))
                return n;
        return {};
    }

    std::optional<TableSchema> Schema(const QString &name)
    {
        const QString exact = ExactName(name);
        if (exact.isEmpty())
            return std::nullopt;
        auto it = schemas_.constFind(exact);
        if (it != schemas_.constEnd())
            return it.value();
        MdbTableDef *t = open(exact);
        TableSchema s;
        s.name = exact;
        const bool jet3 = mdb_->f->jet_version == 0;
        for (unsigned c = 0; c < t->num_cols; ++c) {
            auto *col = static_cast<MdbColumn *>(g_ptr_array_index(t->columns, c));
            FieldSchema f;
            f.name = fromUtf8(col->name);
            f.type = daoTypeOf(col->col_type);
            if (f.type == DaoType::Text)
                f.size = jet3 ? col->col_size : col->col_size / 2;
            if (col->is_long_auto)
                f.attributes |= DaoAttr::AutoIncrField;
            auto prop = [col](const char *key) { return fromUtf8(mdb_col_get_prop(col, key)); };
            f.required = prop("Required").compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
            f.allowZeroLength = prop("AllowZeroLength").compare(QLatin1String("no"), Qt::CaseInsensitive) != 0;
            f.defaultValue = prop("DefaultValue");
            f.validationRule = prop("ValidationRule");
            f.validationText = prop("ValidationText");
            s.fields << f;
        }
        for (unsigned i = 0; i < t->num_idxs; ++i) {
            auto *idx = static_cast<MdbIndex *>(g_ptr_array_index(t->indices, i));
            // Type 2 marks the hidden index of a relationship: not an index of the table's own.
            if (idx->index_type == 2 || idx->num_keys == 0)
                continue;
            IndexSchema x;
            x.name = fromUtf8(idx->name);
            x.primary = idx->index_type == 1;
            x.unique = (idx->flags & MDB_IDX_UNIQUE) != 0 || x.primary;
            x.ignoreNulls = (idx->flags & MDB_IDX_IGNORENULLS) != 0;
            x.required = (idx->flags & MDB_IDX_REQUIRED) != 0 || x.primary;
            for (unsigned k = 0; k < idx->num_keys; ++k) {
                const int colNum = idx->key_col_num[k] - 1;
                if (colNum < 0 || colNum >= static_cast<int>(t->num_cols))
                    continue;
                auto *col = static_cast<MdbColumn *>(g_ptr_array_index(t->columns, colNum));
                x.columns << IndexColumn{fromUtf8(col->name), idx->key_col_order[k] == MDB_DESC};
            }
            if (!x.columns.isEmpty())
                s.indexes << x;
        }
        mdb_free_tabledef(t);
        failIfDamaged();
        if (!definitionWhole(s))
            DaoErrors::Raise(DaoErr::Corrupt, {path_});
        schemas_.insert(exact, s);
        return s;
    }

    // Walks every row of a table with its values typed by the field types.
    template <class F>
    void ForEachRow(const QString &name, F visit)
    {
        const TableSchema schema = *Schema(name);
        MdbTableDef *t = open(schema.name);
        const unsigned n = t->num_cols;
        std::vector<std::vector<char>> buffers(n, std::vector<char>(kBindSize + 1));
        std::vector<int> lengths(n, 0);
        for (unsigned c = 0; c < n; ++c)
            mdb_bind_column(t, static_cast<int>(c + 1), buffers[c].data(), &lengths[c]);
        mdb_rewind_table(t);
        std::vector<Variant> row(n);
        // A page of rows that the library cannot find or read is passed over
        // without a word: the table then reads short of the rows its
        // definition declares, and is no whole table.
        const guint32 declared = t->num_rows;
        guint32 rows = 0;
        try {
            while (mdb_fetch_row(t)) {
                for (unsigned c = 0; c < n; ++c)
                    row[c] = value(t, static_cast<MdbColumn *>(g_ptr_array_index(t->columns, c)), buffers[c].data(), lengths[c]);
                failIfDamaged();
                ++rows;
                visit(row);
            }
        } catch (...) {
            mdb_free_tabledef(t);
            throw;
        }
        mdb_free_tabledef(t);
        failIfDamaged();
        if (rows < declared)
            DaoErrors::Raise(DaoErr::Corrupt, {path_});
    }

private:
    // Puts the page stream in place of the library's own file stream.
    void watchPages(const QByteArray &path, bool exitOnDamage)
    {
        auto fail = [&] {
            mdb_close(mdb_);
            mdb_ = nullptr;
            DaoErrors::Raise(DaoErr::Corrupt, {path_});
        };
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            if (fd >= 0)
                ::close(fd);
            fail();
        }
        auto *s = new PageStream;
        s->fd = fd;
        s->size = st.st_size;
        s->exitOnDamage = exitOnDamage;
        FILE *stream = ::fopencookie(s, "r", cookie_io_functions_t{&PageStream::read, &PageStream::write, &PageStream::seek,
                                                                 &PageStream::close});
        if (!stream) {
            PageStream::close(s);
            fail();
        }
        std::fclose(mdb_->f->stream);
        mdb_->f->stream = stream;
        pages_ = s;
        // A file of Access's own is whole pages; the library reads one page at a time.
        const ssize_t page = mdb_->fmt->pg_size;
        if (page <= 0 || st.st_size % page != 0 || st.st_size < 2 * page)
            fail();
        ::setvbuf(stream, nullptr, _IOFBF, static_cast<size_t>(page));
    }
    // Whether the catalog reads as many rows as the definition of its table
    // (always on page 2) declares: a damaged page of it loses tables silently,
    // and the file would list fewer than it holds. The rows are only counted:
    // no value of them is read.
    bool catalogWhole()
    {
        MdbCatalogEntry entry{};
        entry.mdb = mdb_;
        entry.object_type = MDB_TABLE;
        entry.table_pg = 2;
        std::strncpy(entry.object_name, "MSysObjects", sizeof entry.object_name - 1);
        MdbTableDef *t = mdb_read_table(&entry);
        if (!t)
            return false;
        mdb_read_columns(t);
        mdb_rewind_table(t);
        guint32 rows = 0;
        while (mdb_fetch_row(t))
            ++rows;
        const guint32 declared = t->num_rows;
        mdb_free_tabledef(t);
        return !damaged() && rows >= declared;
    }
    // Access gives every table a field or more, each under a name of its own
    // (letter case aside). A definition whose pages were covered by another
    // table's or another file's can read as one that names a field twice, or
    // none: that is damage, not a table.
    static bool definitionWhole(const TableSchema &s)
    {
        if (s.fields.isEmpty())
            return false;
        for (qsizetype i = 0; i < s.fields.size(); ++i) {
            if (s.fields[i].name.isEmpty())
                return false;
            for (qsizetype j = 0; j < i; ++j)
                if (JetText::Equal(s.fields[j].name, s.fields[i].name))
                    return false;
        }
        return true;
    }
    bool damaged() const { return pages_ && pages_->damaged; }
    void failIfDamaged() const
    {
        if (damaged())
            DaoErrors::Raise(DaoErr::Corrupt, {path_});
    }

    MdbTableDef *open(const QString &exact)
    {
        QByteArray n = exact.toUtf8();
        MdbTableDef *t = mdb_read_table_by_name(mdb_, n.data(), MDB_TABLE);
        if (!t)
            DaoErrors::Raise(DaoErr::TableNotFound, {exact});
        mdb_read_columns(t);
        mdb_read_indices(t);
        return t;
    }

    Variant value(MdbTableDef *t, MdbColumn *col, const char *text, int length)
    {
        const unsigned char *page = mdb_->pg_buf;
        const int at = col->cur_value_start;
        if (col->col_type == MDB_BOOL)
            return Variant(length > 0 && text[0] == '1');
        if (col->cur_value_len == 0)
            return Variant::Null();
        switch (col->col_type) {
        case MDB_BYTE:
            return Variant(static_cast<uint8_t>(mdb_get_byte(const_cast<unsigned char *>(page), at)));
        case MDB_INT:
            return Variant(static_cast<int16_t>(mdb_get_int16(const_cast<unsigned char *>(page), at)));
        case MDB_LONGINT:
            return Variant(static_cast<int32_t>(mdb_get_int32(const_cast<unsigned char *>(page), at)));
        case MDB_MONEY: {
            const uint32_t lo = static_cast<uint32_t>(mdb_get_int32(const_cast<unsigned char *>(page), at));
            const int64_t hi = static_cast<int32_t>(mdb_get_int32(const_cast<unsigned char *>(page), at + 4));
            return Variant(Currency{static_cast<int64_t>((static_cast<uint64_t>(hi) << 32) | lo)});
        }
        case MDB_FLOAT:
            return Variant(mdb_get_single(const_cast<unsigned char *>(page), at));
        case MDB_DOUBLE:
            return Variant(mdb_get_double(const_cast<unsigned char *>(page), at));
        case MDB_DATETIME:
            return Variant(DateValue{mdb_get_double(const_cast<unsigned char *>(page), at)});
        case MDB_BINARY:
            return JetValues::BytesToVariant(QByteArray(reinterpret_cast<const char *>(page) + at, col->cur_value_len));
        case MDB_OLE:
            return JetValues::BytesToVariant(longValue(col));
        case MDB_MEMO:
            // The library's own text of a Memo stops at its buffer: the value is
            // read from its stored bytes instead, whatever its length.
            if (col->cur_value_len < MDB_MEMO_OVERHEAD)
                return Variant(QString::fromUtf8(text, length));
            return Variant(memoText(longValue(col)));
        case MDB_NUMERIC:
            return Variant(QString::fromUtf8(text, length).toDouble());
        case MDB_REPID:
        case MDB_TEXT:
        default:
            (void)t;
            return Variant(QString::fromUtf8(text, length));
        }
    }

    // A long value (a Memo's or an OLE object's bytes), read whole piece by
    // piece. Its header in the row gives its length and its first piece; each
    // piece names the next. The library follows that chain as the file gives it:
    // a damaged page that points back makes the chain run round, and the
    // library's own reader then grows its buffer until the machine has no memory
    // left, or leaves the value empty when an allocation fails. Here a value may
    // not be longer than its header says, the header may not claim more than the
    // file holds, and a chain that breaks off short is no value either: each is
    // damage, so no value takes more memory than the file's size.
    QByteArray longValue(MdbColumn *col)
    {
        if (col->cur_value_len < MDB_MEMO_OVERHEAD)
            DaoErrors::Raise(DaoErr::Corrupt, {path_});
        unsigned char header[MDB_MEMO_OVERHEAD];
        std::memcpy(header, mdb_->pg_buf + col->cur_value_start, MDB_MEMO_OVERHEAD);
        // The two high bits say where the value is kept; the rest is its length.
        const qint64 declared = static_cast<uint32_t>(mdb_get_int32(header, 0)) & 0x3fffffffu;
        if (declared > pages_->size)
            DaoErrors::Raise(DaoErr::Corrupt, {path_});
        // The reader writes each piece into the column's buffer, which holds the
        // library's text of the value: it is lent a buffer of its own.
        pieceBuffer_.resize(kBindSize);
        void *bound = col->bind_ptr;
        col->bind_ptr = pieceBuffer_.data();
        QByteArray bytes;
        bool whole = true;
        for (size_t got = mdb_ole_read(mdb_, col, header, kBindSize); got > 0;
             got = mdb_ole_read_next(mdb_, col, header)) {
            if (static_cast<qint64>(got) > declared - bytes.size()) {
                whole = false;
                break;
            }
            bytes.append(pieceBuffer_.data(), static_cast<qsizetype>(got));
        }
        col->bind_ptr = bound;
        if (!whole || bytes.size() != declared || damaged())
            DaoErrors::Raise(DaoErr::Corrupt, {path_});
        return bytes;
    }

    // Stored Memo bytes as text: Windows-1252 in the oldest format, else UTF-16
    // that Access may have compressed (a leading FF FE, then runs of one byte a
    // character and of two bytes a character, each run ended by a zero byte).
    QString memoText(const QByteArray &bytes) const
    {
        if (mdb_->f->jet_version == MDB_VER_JET3) {
            QStringDecoder decoder("windows-1252");
            return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
        }
        const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
        const qsizetype n = bytes.size();
        QString out;
        if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
            out.reserve(n);
            bool compressed = true;
            for (qsizetype i = 2; i < n;) {
                if (b[i] == 0) {
                    compressed = !compressed;
                    ++i;
                } else if (compressed) {
                    out += QChar(b[i]);
                    ++i;
                } else if (i + 1 < n) {
                    out += QChar(static_cast<char16_t>(b[i] | (b[i + 1] << 8)));
                    i += 2;
                } else {
                    break;
                }
            }
            return out;
        }
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), n / 2);
    }

    QString path_;
    MdbHandle *mdb_ = nullptr;
    PageStream *pages_ = nullptr; // owned by the library's stream
    std::vector<char> pieceBuffer_;
    QStringList names_;
    QHash<QString, TableSchema> schemas_;
};

// The private writable memory the process holds, what RLIMIT_DATA counts; -1
// when /proc cannot tell. Read without allocating: the caller is a fresh child.
qint64 dataSegmentBytes()
{
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[8192];
    size_t used = 0;
    while (used < sizeof text - 1) {
        const ssize_t got = ::read(fd, text + used, sizeof text - 1 - used);
        if (got > 0)
            used += static_cast<size_t>(got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(fd);
    text[used] = '\0';
    const char *line = std::strstr(text, "\nVmData:");
    if (!line)
        return -1;
    char *end = nullptr;
    const long long kilobytes = std::strtoll(line + 8, &end, 10);
    return end == line + 8 || kilobytes < 0 ? -1 : static_cast<qint64>(kilobytes) * 1024;
}

// Some of the library's loops ask for memory at every turn: unchecked, the child
// grows by tens of megabytes a second until the alarm. It may take a few hundred
// megabytes beyond what it inherited (a sanitizer's shadow memory counts there
// too), plus a multiple of the file, since a Memo is read whole; past that an
// allocation fails and the child ends, the file taken for damaged.
void limitCheckMemory(qint64 fileSize)
{
    constexpr qint64 kAllowance = qint64(256) * 1024 * 1024;
    constexpr qint64 kPerFileByte = 8;
    const qint64 inherited = dataSegmentBytes();
    if (inherited < 0)
        return; // the alarm still bounds the check
    const auto bytes = static_cast<rlim_t>(inherited + kAllowance + kPerFileByte * fileSize);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_DATA, &limit);
}

// Whether the library said, in the messages kept in `fd`, that it read the file
// only in part: that it could not have the memory for a long value (it then
// goes on as if the value were empty, and an open without the check's limit
// would take memory without end), or that a page its map of a table's pages
// names is not that table's (it then passes the page's rows over). Either way
// the file would open with values or rows missing. Read with a buffer on the
// stack: the child may have no memory left to lend.
bool libraryReadInPart(int fd)
{
    static constexpr std::string_view kSaid[] = {"Out of memory", "from map doesn't match"};
    constexpr size_t kLongest = std::max(kSaid[0].size(), kSaid[1].size());
    char text[4096 + kLongest];
    size_t carried = 0;
    off_t at = 0;
    for (;;) {
        ssize_t got;
        do
            got = ::pread(fd, text + carried, sizeof text - carried, at);
        while (got < 0 && errno == EINTR);
        if (got <= 0)
            return false;
        at += got;
        const size_t held = carried + static_cast<size_t>(got);
        for (std::string_view said : kSaid)
            if (::memmem(text, held, said.data(), said.size()))
                return true;
        carried = std::min(held, kLongest - 1);
        std::memmove(text, text + held - carried, carried);
    }
}

// The checking child's wait status. The parent waits until the deadline and
// then kills the child, whose status then says so: the wait does not rest on
// the child's alarm, which a signal mask or handler it inherited could keep
// from ever ending it. Nothing when the child was not there to wait for.
std::optional<int> reapWithin(pid_t pid, QDeadlineTimer deadline)
{
    std::chrono::milliseconds pause(1);
    bool killed = false;
    for (;;) {
        int status = 0;
        const pid_t waited = ::waitpid(pid, &status, killed ? 0 : WNOHANG);
        if (waited == pid)
            return status;
        if (waited < 0 && errno != EINTR)
            return std::nullopt;
        if (waited == 0 && deadline.hasExpired()) {
            ::kill(pid, SIGKILL);
            killed = true;
        } else if (waited == 0) {
            const timespec nap{0, static_cast<long>(std::chrono::nanoseconds(pause).count())};
            ::nanosleep(&nap, nullptr);
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
        }
    }
}

// Reads the whole file in a child process: every table's definition and every
// row. The child leaves at the first page past the file's end; a crash, a loop
// (stopped by an alarm, or by the parent when the alarm cannot fire) or a
// runaway use of memory ends only the child, and the child ends with the
// program. The file opens only if the child finished cleanly.
void checkReadable(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    const unsigned seconds = static_cast<unsigned>(30 + size / (4 * 1024 * 1024));
    constexpr unsigned kGraceSeconds = 5;
    const QDeadlineTimer deadline(std::chrono::seconds(seconds + kGraceSeconds));
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        DaoErrors::Raise(DaoErr::ResourcesExceeded);
    if (pid == 0) {
        // A program killed while it waits takes the check with it; the parent
        // may have gone before the request was made.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(kDamagedExit);
        // The library's complaints about a damaged file are not the program's
        // output: they are kept in memory, where the check reads them back. The
        // file is sealed at a megabyte, so a library that complains in a loop
        // cannot fill the memory that its own allocations are kept out of.
        int kept = ::memfd_create("cx-access-check", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (kept >= 0 && (::ftruncate(kept, 1 << 20) != 0 ||
                          ::fcntl(kept, F_ADD_SEALS, F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0)) {
            ::close(kept);
            kept = -1;
        }
        const int quiet = kept >= 0 ? kept : ::open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            ::dup2(quiet, STDERR_FILENO);
        limitCheckMemory(size);
        std::signal(SIGALRM, SIG_DFL);
        sigset_t alarmOnly;
        sigemptyset(&alarmOnly);
        sigaddset(&alarmOnly, SIGALRM);
        ::sigprocmask(SIG_UNBLOCK, &alarmOnly, nullptr);
        ::alarm(seconds);
        int code = 0;
        try {
            Reader reader(path, ReaderRole::Check);
            for (const QString &name : reader.Names()) {
                reader.Schema(name);
                reader.ForEachRow(name, [](const std::vector<Variant> &) {});
            }
        } catch (const CxError &e) {
            code = e.Number() == DaoErr::UnrecognisedFormat ? 2 : kDamagedExit;
        } catch (...) {
            code = kDamagedExit;
        }
        if (code == 0 && kept >= 0 && libraryReadInPart(STDERR_FILENO))
            code = kDamagedExit;
        ::_exit(code);
    }
    const std::optional<int> status = reapWithin(pid, deadline);
    if (!status)
        DaoErrors::Raise(DaoErr::ResourcesExceeded);
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        return;
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == 2)
        DaoErrors::Raise(DaoErr::UnrecognisedFormat, {path});
    DaoErrors::Raise(DaoErr::Corrupt, {path});
}

class AccessFileDriver;

class Names : public JetSql::NameResolver {
public:
    explicit Names(AccessFileDriver &d) : d_(d) {}
    QString Table(const QString &name, bool &renamed) const override;

private:
    AccessFileDriver &d_;
};

class AccessFileDriver : public EngineDriver, public SqliteEngine::SharedTableHost {
public:
    explicit AccessFileDriver(const QString &path)
        : path_(QFileInfo(path).absoluteFilePath()), reader_(path), prefix_(QStringLiteral("acc%1").arg(nextPrefix()))
    {
        SqliteEngine::RegisterCatalog(SqliteEngine::TempCatalogKey(prefix_),
                                      [this](const QString &t) { return reader_.Schema(t); });
    }
    ~AccessFileDriver() override { AccessFileDriver::Close(); }

    // SharedTableHost
    std::optional<QString> SharedTableText(const QString &table) override
    {
        const QString exact = reader_.ExactName(table);
        if (exact.isEmpty())
            DaoErrors::Raise(DaoErr::TableNotFound, {table});
        ensureLoaded(exact);
        return QStringLiteral("temp.") + JetSql::QuoteIdentifier(engineName(exact));
    }
    EngineDriver &Driver() override { return *this; }

    QString Name() const override { return path_; }
    QString Version() const override { return reader_.Version(); }
    bool Updatable() const override { return false; }
    bool CanCompact() const override { return true; }

    QString engineName(const QString &exact) const { return prefix_ + QLatin1Char('$') + exact; }

    // Copies the table into the temporary schema unless it is there (a rollback
    // of the workspace may have taken an earlier copy with it).
    void ensureLoaded(const QString &exact)
    {
        SqliteEngine::Connection &c = SqliteEngine::Shared();
        const QString name = engineName(exact);
        {
            SqliteEngine::Statement s = c.Prepare(QStringLiteral("SELECT count(*) FROM temp.sqlite_master WHERE name = ?"));
            s.Bind(1, JetValues::Stored::TextValue(name));
            if (s.Step() && sqlite3_column_int(s.get(), 0) > 0)
                return;
        }
        const TableSchema schema = *reader_.Schema(exact);
        QStringList defs, marks;
        for (FieldSchema f : schema.fields) {
            f.attributes = 0;
            f.defaultValue.clear();
            defs << SqliteEngine::ColumnDefinition(f);
            marks << QStringLiteral("?");
        }
        c.Savepoint(QStringLiteral("cx_load"));
        try {
            c.Exec(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(JetSql::QuoteIdentifier(name), defs.join(QStringLiteral(", "))));
            SqliteEngine::Statement ins = c.PrepareOnce(
                QStringLiteral("INSERT INTO temp.%1 VALUES (%2)").arg(JetSql::QuoteIdentifier(name), marks.join(QLatin1Char(','))));
            reader_.ForEachRow(exact, [&](const std::vector<Variant> &row) {
                for (int i = 0; i < schema.fields.size(); ++i)
                    ins.Bind(i + 1, JetValues::ToStored(row[static_cast<size_t>(i)], schema.fields[i].type));
                ins.Run();
                sqlite3_reset(ins.get());
            });
            // The copy takes no write: a statement through a linked table would
            // otherwise change the copy and report success.
            for (const char *action : {"INSERT", "UPDATE", "DELETE"})
                c.Exec(QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'cx:%4:'); END")
                           .arg(JetSql::QuoteIdentifier(name + QStringLiteral("$ro") + QLatin1String(action)),
                                QLatin1String(action), JetSql::QuoteIdentifier(name))
                           .arg(DaoErr::ReadOnly));
            c.Release(QStringLiteral("cx_load"));
        } catch (...) {
            try {
                c.RollbackTo(QStringLiteral("cx_load"));
            } catch (...) {
            }
            throw;
        }
    }

    RowSet Query(const QString &jetSql, bool withIdentities) override
    {
        (void)withIdentities; // nothing of the file can be written back
        Names names(*this);
        const JetSql::Translation tr = JetSql::Translate(jetSql, SqliteEngine::Dialect::Get().Rules(), &names);
        if (tr.kind != JetSql::StatementKind::Select)
            DaoErrors::Raise(DaoErr::InvalidOperation);
        SqliteEngine::Statement s = SqliteEngine::Shared().PrepareOnce(tr.sql, SqliteEngine::BusyMeans::Read, jetSql);
        return SqliteEngine::ReadRows(s, 0, {}, {});
    }

    RowSet QueryBound(const QString &jetSql, const QVector<Variant> &parameters) override
    {
        Names names(*this);
        const JetSql::Translation tr =
            JetSql::Translate(jetSql, SqliteEngine::Dialect::Get().Rules(), &names, &parameters);
        if (tr.kind != JetSql::StatementKind::Select)
            DaoErrors::Raise(DaoErr::InvalidOperation);
        if (tr.parameters != parameters.size())
            DaoErrors::Raise(DaoErr::TooFewParameters, {QString::number(tr.parameters)});
        SqliteEngine::Statement s = SqliteEngine::Shared().PrepareOnce(tr.sql, SqliteEngine::BusyMeans::Read, jetSql);
        for (int i = 0; i < parameters.size(); ++i)
            s.Bind(i + 1, JetValues::ToStoredLoose(parameters[i]));
        return SqliteEngine::ReadRows(s, 0, {}, {});
    }

    RowSet OpenTable(const QString &table) override
    {
        const QString exact = reader_.ExactName(table);
        if (exact.isEmpty())
            DaoErrors::Raise(DaoErr::TableNotFound, {table});
        return Query(QStringLiteral("SELECT * FROM [%1]").arg(exact), false);
    }

    int64_t Execute(const QString &jetSql, const QVector<Variant> &, bool) override
    {
        if (JetSql::KindOf(jetSql) == JetSql::StatementKind::Select)
            DaoErrors::Raise(DaoErr::SelectNotExecutable);
        refuseWrite(path_);
    }

    Variant InsertRow(const QString &, const QStringList &, const QVector<Variant> &) override { refuseWrite(path_); }
    Variant UpdateRow(const QString &, const Variant &, const QStringList &, const QVector<Variant> &) override
    {
        refuseWrite(path_);
    }
    QVector<Variant> ReadRow(const QString &, const Variant &, const QStringList &) override { refuseWrite(path_); }
    int64_t UpdateByKey(const QString &, const QStringList &, const QVector<Variant> &, const QStringList &,
                        const QVector<Variant> &) override
    {
        refuseWrite(path_);
    }

    QStringList TableNames() override { return reader_.Names(); }
    std::optional<TableSchema> Table(const QString &name) override { return reader_.Schema(name); }
    void CreateTable(const TableSchema &) override { refuseWrite(path_); }
    void DropTable(const QString &) override { refuseWrite(path_); }
    void RenameTable(const QString &, const QString &) override { refuseWrite(path_); }
    void AddField(const QString &, const FieldSchema &) override { refuseWrite(path_); }
    void DropField(const QString &, const QString &) override { refuseWrite(path_); }
    void ChangeField(const QString &, const QString &, const FieldSchema &) override { refuseWrite(path_); }
    void MoveField(const QString &, const QString &, int) override { refuseWrite(path_); }
    void CreateIndex(const QString &, const IndexSchema &) override { refuseWrite(path_); }
    void DropIndex(const QString &, const QString &) override { refuseWrite(path_); }
    void RefreshLink(const QString &) override { DaoErrors::Raise(DaoErr::InvalidOperation); }
    QList<StoredProperty> Properties() override { return {}; }
    void SetProperty(const StoredProperty &) override { refuseWrite(path_); }
    void DeleteProperty(const QString &) override { refuseWrite(path_); }

    void Close() override
    {
        if (closed_)
            return;
        closed_ = true;
        SqliteEngine::UnregisterCatalog(SqliteEngine::TempCatalogKey(prefix_));
        if (!SqliteEngine::HasShared())
            return;
        // The copies go with the file; a running transaction keeps them until it ends.
        try {
            SqliteEngine::Connection &c = SqliteEngine::Shared();
            for (const QString &t : reader_.Names())
                c.Exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(JetSql::QuoteIdentifier(engineName(t))));
        } catch (const CxError &) {
        }
    }

    Reader &reader() { return reader_; }

private:
    QString path_;
    Reader reader_;
    QString prefix_;
    bool closed_ = false;
};

QString Names::Table(const QString &name, bool &renamed) const
{
    renamed = true;
    return *d_.SharedTableText(name);
}

} // namespace

bool HasAccessHeader(const QByteArray &head)
{
    const QByteArray id = head.mid(4, 15);
    return id == QByteArrayLiteral("Standard Jet DB") || id == QByteArrayLiteral("Standard ACE DB");
}

std::unique_ptr<EngineDriver> Open(const QString &path)
{
    return std::make_unique<AccessFileDriver>(path);
}

std::shared_ptr<SqliteEngine::SharedTableHost> OpenHost(const QString &path)
{
    return std::make_shared<AccessFileDriver>(path);
}

void ConvertToDatabaseFile(const QString &source, const QString &destination)
{
    Reader reader(source);
    SqliteEngine::CreateFile(destination);
    try {
        auto target = SqliteEngine::OpenFile(destination, true, false, false);
        {
            WorkspaceTransactions workspace;
            TransactionScope transaction(workspace);
            for (const QString &name : reader.Names()) {
                TableSchema schema = *reader.Schema(name);
                try {
                    target->CreateTable(schema);
                } catch (const CxError &) {
                    // Rules written for the other engine that this one cannot read
                    // are left behind rather than the table.
                    for (FieldSchema &f : schema.fields) {
                        f.validationRule.clear();
                        f.defaultValue.clear();
                    }
                    target->CreateTable(schema);
                }
                QStringList columns;
                for (const FieldSchema &f : schema.fields)
                    columns << f.name;
                reader.ForEachRow(name, [&](const std::vector<Variant> &row) {
                    target->InsertRow(name, columns, QVector<Variant>(row.begin(), row.end()));
                });
            }
            transaction.Commit();
        }
        target->Close();
    } catch (...) {
        QFile::remove(destination);
        throw;
    }
}

} // namespace AccessEngine
