// What a test of a write killed part way looks at in the file it left: every
// row of every table as texts, and SQLite's own integrity check, read with
// connections of the test's own that know the program's text order.
#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace KilledWriteChecks {

// Every row of every table, as texts, in the file's order.
inline QStringList EveryRow(const QString &path)
{
    QStringList out;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QStringList tables;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString &table : tables) {
        const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QString row = table;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row += QLatin1Char('|') + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
            out << row;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// Whether two readings of EveryRow agree; the rows that differ, for the
// failure's message (a whole database would drown it).
inline ::testing::AssertionResult SameRows(const QStringList &before, const QStringList &after)
{
    if (before == after)
        return ::testing::AssertionSuccess();
    QStringList apart;
    for (const QString &row : before)
        if (!after.contains(row))
            apart << QStringLiteral("gone: ") + row.left(120);
    for (const QString &row : after)
        if (!before.contains(row))
            apart << QStringLiteral("new: ") + row.left(120);
    if (apart.isEmpty())
        apart << QStringLiteral("the same rows in another order");
    return ::testing::AssertionFailure() << apart.mid(0, 10).join(QLatin1Char('\n')).toStdString();
}

// The program's text order for indexes, for the check's own connection (the
// texts the tests write are plain ASCII, where it is a comparison ignoring case).
inline int NoCase(void *, int leftLength, const void *left, int rightLength, const void *right)
{
    return QString::fromUtf8(static_cast<const char *>(left), leftLength)
        .compare(QString::fromUtf8(static_cast<const char *>(right), rightLength), Qt::CaseInsensitive);
}

// "ok", or what the check found wrong.
inline QString Integrity(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_create_collation(db, "CXNOCASE", SQLITE_UTF8, nullptr, NoCase);
    sqlite3_stmt *st = nullptr;
    QString result;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK)
        result = QString::fromUtf8(sqlite3_errmsg(db));
    while (sqlite3_step(st) == SQLITE_ROW)
        result += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    if (result.isEmpty())
        result = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result;
}

} // namespace KilledWriteChecks
