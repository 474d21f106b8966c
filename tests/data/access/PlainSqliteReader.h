// A file read as another program reads it: a plain SQLite connection that has
// only SQLite's own collations and functions, none of the program's.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <sqlite3.h>

namespace PlainSqlite {

struct Answer {
    QStringList rows; // each row's cells as texts joined by "|"
    QString error;    // SQLite's message when the statement failed, else empty
};

inline Answer Query(const QString &path, const QString &sql)
{
    Answer answer;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        answer.error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return answer;
    }
    sqlite3_stmt *s = nullptr;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &s, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        QStringList cells;
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            cells << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)));
        answer.rows << cells.join(QLatin1Char('|'));
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE)
        answer.error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return answer;
}

// Every table of the file and its text columns, as SQLite lists them.
inline QStringList TextColumns(const QString &path, const QString &table)
{
    QStringList columns;
    for (const QString &row : Query(path, QStringLiteral("SELECT name, type FROM pragma_table_info('%1')").arg(table)).rows) {
        const QString type = row.section(QLatin1Char('|'), 1).toUpper();
        if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT")))
            columns << row.section(QLatin1Char('|'), 0, 0);
    }
    return columns;
}

inline QStringList Tables(const QString &path)
{
    return Query(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")).rows;
}

} // namespace PlainSqlite
