// Small database files made by code for the tests of what stands beside a file
// and of its header: tables of rows with an index each, in pages of a chosen
// size, every row of a file read from its tables alone (as the damaged-file
// tests read them), the open that refuses a file as damage, and the boxes an
// open showed, as the user reads them.
#pragma once

#include "../../dbdialogs/DamagedFiles.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"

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
    DamagedFiles::execute(path, sql + "COMMIT;");
}

// Every row of every table, read from the tables themselves and from the file
// alone: nothing may stand beside it.
inline QStringList rowsOf(const QString &path)
{
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    return DamagedFiles::Raw(path).AllRows();
}

// The open that checks the whole file refuses it as damage, naming it, and
// leaves it as it was found.
inline void expectRefusedAsDamage(const QString &path, const QByteArray &found)
{
    try {
        auto db = DAODBEngine::OpenDatabase(path);
        db->CheckIntegrity();
        db->CloseDB();
        ADD_FAILURE() << "opened";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::Corrupt) << e.Description().toStdString();
        EXPECT_EQ(e.Description(), DaoErrors::Text(DaoErr::Corrupt, {path}));
    }
    EXPECT_EQ(digest(path), found);
}

// The words that begin the box of a companion set aside, its new name after them.
inline const QString kSetAside =
    QStringLiteral("A journal file that does not belong to this database was found beside it and set aside: ");

// The texts of the boxes recorded, each with its wrapping undone.
inline QStringList boxes()
{
    QStringList texts;
    for (const GlobalX::ComposedMessage &m : GlobalX::RecordedMessages()) {
        QString text = m.text;
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        texts << text.simplified();
    }
    return texts;
}

} // namespace SmallDatabases
