// Writes ended as a killed run ends them, for the tests of what the program finds
// beside a database afterwards: a child process that dies in the middle of a
// transaction, its changes already in the file and their journal left hot
// beside it; or one that wrote in write-ahead-log mode and died before the log
// went back into the file.
#pragma once

#include "data/access/JetText.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace KilledWrites {

inline int programCollation(void *, int an, const void *a, int bn, const void *b)
{
    return JetText::CompareUtf8(static_cast<const char *>(a), an, static_cast<const char *>(b), bn);
}

// Runs `statements` on the file in a child process, which then ends without
// closing anything. Before them the child runs `setup` (its own pragmas).
// True when every statement ran.
inline bool inChildThatDies(const QString &path, const QByteArray &setup, const QByteArray &statements)
{
    int done[2];
    if (::pipe(done) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(done[0]);
        sqlite3 *db = nullptr;
        int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_create_collation(db, "CXNOCASE", SQLITE_UTF8, nullptr, programCollation);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, setup.constData(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, statements.constData(), nullptr, nullptr, nullptr);
        const char ok = rc == SQLITE_OK ? '1' : '0';
        (void)!::write(done[1], &ok, 1);
        ::_exit(0);
    }
    ::close(done[1]);
    char ok = '0';
    const bool ran = ::read(done[0], &ok, 1) == 1 && ok == '1';
    ::close(done[0]);
    ::waitpid(pid, nullptr, 0);
    return ran;
}

// The child begins a transaction, runs the statements with a cache of a few
// pages (so that SQLite writes changed pages into the file, their old contents
// in the journal first) and dies before the commit.
inline bool DieMidTransaction(const QString &path, const QByteArray &statements)
{
    return inChildThatDies(path, "PRAGMA cache_size=2; BEGIN;", statements);
}

// The child turns the file to write-ahead-log mode, commits the statements
// into the log and dies, the log still beside the file.
inline bool DieWithALog(const QString &path, const QByteArray &statements)
{
    return inChildThatDies(path, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;", statements);
}

} // namespace KilledWrites
