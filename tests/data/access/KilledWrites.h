// Writes ended as a killed run ends them, for the tests of what the program finds
// beside a database afterwards: a child process that dies in the middle of a
// transaction, its changes already in the file and their journal left hot
// beside it; one that dies as its commit ends, every change in the file and
// the journal not yet gone; or one that wrote in write-ahead-log mode and died
// before the log went back into the file.
#pragma once

#include "data/access/JetText.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace KilledWrites {

inline int programCollation(void *, int an, const void *a, int bn, const void *b)
{
    return JetText::CompareUtf8(static_cast<const char *>(a), an, static_cast<const char *>(b), bn);
}

// The file system as SQLite sees it, but a process ends where SQLite removes a
// journal: the end of a commit, once the file holds every change.
inline sqlite3_vfs *diesAtJournalRemoval()
{
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs v = *sqlite3_vfs_find(nullptr);
        v.zName = "dies-at-journal-removal";
        v.xDelete = [](sqlite3_vfs *, const char *name, int syncFolder) {
            const QByteArray n(name);
            if (n.endsWith("-journal"))
                ::_exit(0);
            sqlite3_vfs *base = sqlite3_vfs_find("unix");
            return base->xDelete(base, name, syncFolder);
        };
        return v;
    }();
    if (!sqlite3_vfs_find(vfs.zName))
        sqlite3_vfs_register(&vfs, 0);
    return &vfs;
}

// How a child process that was to die ended: it said every statement ran, it
// said one failed, or it ended before it could say either.
enum class ChildEnd { Ran, Failed, Silent };

// Runs `body` in a child process, which then ends without closing anything;
// the child says through a pipe whether `body` gave SQLITE_OK.
inline ChildEnd inChild(const std::function<int()> &body)
{
    int done[2];
    if (::pipe(done) != 0)
        return ChildEnd::Failed;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(done[0]);
        const char ok = body() == SQLITE_OK ? '1' : '0';
        (void)!::write(done[1], &ok, 1);
        ::_exit(0);
    }
    ::close(done[1]);
    char ok = '0';
    const ssize_t got = ::read(done[0], &ok, 1);
    ::close(done[0]);
    ::waitpid(pid, nullptr, 0);
    return got == 0 ? ChildEnd::Silent : got == 1 && ok == '1' ? ChildEnd::Ran : ChildEnd::Failed;
}

// Runs `statements` on the file in a child process, which then ends without
// closing anything. Before them the child runs `setup` (its own pragmas).
// True when every statement ran; with `atCommit`, when the child ended in a
// commit instead.
inline bool inChildThatDies(const QString &path, const QByteArray &setup, const QByteArray &statements,
                            bool atCommit = false)
{
    const ChildEnd end = inChild([&] {
        sqlite3 *db = nullptr;
        int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                                 atCommit ? diesAtJournalRemoval()->zName : nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_create_collation(db, "CXNOCASE", SQLITE_UTF8, nullptr, programCollation);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, setup.constData(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, statements.constData(), nullptr, nullptr, nullptr);
        return rc;
    });
    return atCommit ? end == ChildEnd::Silent : end == ChildEnd::Ran;
}

// The child begins a transaction, runs the statements with a cache of a few
// pages (so that SQLite writes changed pages into the file, their old contents
// in the journal first) and dies before the commit.
inline bool DieMidTransaction(const QString &path, const QByteArray &statements)
{
    return inChildThatDies(path, "PRAGMA cache_size=2; BEGIN;", statements);
}

// The child runs the statements in one transaction and dies as the commit
// ends: the file holds every change, its change counter one more, and the
// journal of the whole write is still beside it.
inline bool DieAtCommit(const QString &path, const QByteArray &statements)
{
    return inChildThatDies(path, "BEGIN;", statements + "COMMIT;", true) &&
           QFile::exists(path + QStringLiteral("-journal"));
}

// The child turns the file to write-ahead-log mode, commits the statements
// into the log and dies, the log still beside the file.
inline bool DieWithALog(const QString &path, const QByteArray &statements)
{
    return inChildThatDies(path, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;", statements);
}

// The child writes `first` in write-ahead-log mode, copies it back into the
// file while a reader of its own holds the log (so that the log starts
// again nowhere), writes `second` after it and dies: the file holds the first
// write, page 1 as the log has it, and the log holds both.
inline bool DieWithALogPartlyCopiedBack(const QString &path, const QByteArray &first, const QByteArray &second)
{
    return inChild([&] {
        const QByteArray name = QFile::encodeName(path);
        sqlite3 *writer = nullptr;
        sqlite3 *reader = nullptr;
        int rc = sqlite3_open_v2(name.constData(), &writer, SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_open_v2(name.constData(), &reader, SQLITE_OPEN_READWRITE, nullptr);
        for (sqlite3 *db : {writer, reader}) {
            if (rc == SQLITE_OK)
                rc = sqlite3_create_collation(db, "CXNOCASE", SQLITE_UTF8, nullptr, programCollation);
        }
        const auto run = [&rc](sqlite3 *db, const QByteArray &sql) {
            if (rc == SQLITE_OK)
                rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        };
        run(writer, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;");
        run(writer, first);
        run(reader, "BEGIN; SELECT count(*) FROM sqlite_master;");
        run(writer, "PRAGMA wal_checkpoint(PASSIVE);");
        run(writer, second);
        return rc;
    }) == ChildEnd::Ran;
}

inline uint32_t wordAt(const QByteArray &b, qint64 at)
{
    if (at + 4 > b.size())
        return 0;
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint8_t(b[at + 3]);
}

// What a journal holds, read as plainly as its format allows, so that a test
// shows its case to be the kind it says it is.
struct JournalHolds {
    bool page1 = false;
    uint32_t page1Counter = 0; // the change counter of page 1 as the write found it
    int unsynced = 0;          // records after the last header SQLite synced
};

inline JournalHolds Holds(const QString &journal)
{
    QFile f(journal);
    const QByteArray b = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    JournalHolds holds;
    const uint32_t sector = wordAt(b, 20);
    const qint64 record = qint64(wordAt(b, 24)) + 8;
    if (sector == 0 || record <= 8)
        return holds;
    qint64 at = 0;
    while (at + 28 <= b.size()) {
        const bool synced = wordAt(b, at) == 0xd9d505f9;
        const qint64 start = at + sector;
        const qint64 count = synced ? wordAt(b, at + 8) : (b.size() - start) / record;
        for (qint64 i = 0; i < count && start + (i + 1) * record <= b.size(); ++i) {
            if (wordAt(b, start + i * record) == 1 && !holds.page1) {
                holds.page1 = true;
                holds.page1Counter = wordAt(b, start + i * record + 4 + 24);
            }
            holds.unsynced += synced ? 0 : 1;
        }
        if (!synced)
            break;
        at = (start + count * record + sector - 1) / sector * sector;
    }
    return holds;
}

// How many frames of page 1 a log holds.
inline int Page1FramesOf(const QString &log)
{
    QFile f(log);
    const QByteArray b = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const qint64 frame = qint64(wordAt(b, 8)) + 24;
    int frames = 0;
    for (qint64 at = 32; at + frame <= b.size(); at += frame)
        frames += wordAt(b, at) == 1 ? 1 : 0;
    return frames;
}

} // namespace KilledWrites
