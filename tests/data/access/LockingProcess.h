// A second process that opens a SQLite file and holds an exclusive lock on it
// (or, given its own step, whatever that step takes hold of: an open read, say)
// until the object goes, for tests of files another program holds.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

// Another process opens the file and keeps it locked until told to let go.
class LockingProcess {
public:
    // What the other process does once the file is open; SQLITE_OK when it holds
    // what it was to hold, which it keeps until it is told to let go.
    using HoldStep = std::function<int(sqlite3 *db)>;

    explicit LockingProcess(const QString &path)
        : LockingProcess(path, SQLITE_OPEN_READWRITE, [](sqlite3 *db) {
              return sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr,
                                  nullptr);
          })
    {
    }
    LockingProcess(const QString &path, int openFlags, const HoldStep &hold)
    {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            sqlite3 *db = nullptr;
            const QByteArray p = QFile::encodeName(path);
            int rc = sqlite3_open_v2(p.constData(), &db, openFlags, nullptr);
            if (rc == SQLITE_OK)
                rc = hold(db);
            const char ok = rc == SQLITE_OK ? '1' : static_cast<char>('A' + rc);
            (void)!::write(ready[1], &ok, 1);
            char c;
            (void)!::read(release[0], &c, 1);
            // Statements the step left open close with the file.
            sqlite3_close_v2(db);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char ok = '0';
        locked_ = ::read(ready[0], &ok, 1) == 1 && ok == '1';
        code_ = ok;
        ::close(ready[0]);
    }
    ~LockingProcess()
    {
        if (pid_ > 0) {
            const char c = 'x';
            (void)!::write(release_, &c, 1);
            ::close(release_);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    LockingProcess(const LockingProcess &) = delete;
    LockingProcess &operator=(const LockingProcess &) = delete;
    bool Locked() const { return locked_; }
    char Code() const { return code_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool locked_ = false;
    char code_ = 0;
};
