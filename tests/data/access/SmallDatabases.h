// Small database files made by code for the tests of what stands beside a file
// and of its header: tables of rows with an index each, in pages of a chosen
// size, and every row of a file read from its tables alone.
#pragma once

#include "KilledWrites.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace SmallDatabases {

inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray digest(const QString &path)
{
    return QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256);
}

// Runs statements on the file as SQLite itself, with the program's collation.
inline void run(const QString &path, const QByteArray &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_create_collation(db, "CXNOCASE", SQLITE_UTF8, nullptr, KilledWrites::programCollation);
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    const QString error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << error.toStdString();
}

// Tables T1, T2 ... of 300 rows, each with an index on its names, in pages of
// the given size; with many tables the list of them fills more than page 1.
// The names of T1 grow to several pages long, so that some rows of it lie just
// under or over what a page keeps of a row itself.
inline void makeDatabase(const QString &path, int pageSize = 4096, int tables = 3)
{
    QByteArray sql = "PRAGMA page_size=" + QByteArray::number(pageSize) + "; BEGIN;";
    for (int t = 1; t <= tables; ++t) {
        const QByteArray table = "T" + QByteArray::number(t);
        sql += "CREATE TABLE " + table + " (ID INTEGER PRIMARY KEY, Name TEXT COLLATE CXNOCASE, Amount REAL);";
        sql += "CREATE INDEX " + table + "_Name ON " + table + " (Name);";
        sql += "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO " + table +
               " (Name, Amount) SELECT printf('Row %d of " + table + " %s', i, hex(randomblob(20))), i * 1.5 FROM n;";
    }
    sql += "UPDATE T1 SET Name = Name || substr(hex(zeroblob(5000)), 1, ID * 37) WHERE ID % 2 = 0;";
    run(path, sql + "COMMIT;");
}

// Every row of every table, each with its table's name, read from the tables
// themselves (never through an index) and from the file alone: nothing may
// stand beside it.
inline QStringList rowsOf(const QString &path)
{
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    QStringList rows;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QStringList tables;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    if (tables.isEmpty())
        rows << QStringLiteral("error: no tables: ") + QString::fromUtf8(sqlite3_errmsg(db));
    for (const QString &table : tables) {
        const QByteArray sql = "SELECT ID, Name, Amount FROM \"" + table.toUtf8() + "\" NOT INDEXED ORDER BY ID";
        sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            QStringList row{table};
            for (int i = 0; i < 3; ++i)
                row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, i)));
            rows << row.join(QLatin1Char('|'));
        }
        if (rc != SQLITE_DONE)
            rows << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

} // namespace SmallDatabases
