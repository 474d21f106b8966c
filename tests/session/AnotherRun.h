// Another run of the program with the database open, as a user's second run
// has it: a process of its own whose session opens the file on the test's word
// (at once, or from inside this process's work through a test hook) and keeps
// it open, holding what a session holds, until the run is ended.
#pragma once

#include "SessionTestSupport.h"

namespace SessionTest {

class AnotherRun {
public:
    // The child is started at once; `openNow` has it open the database too.
    explicit AnotherRun(const QString &path, bool openNow = true)
    {
        int command[2], reply[2];
        if (::pipe(command) != 0 || ::pipe(reply) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(command[1]);
            ::close(reply[0]);
            Boxes boxes;
            DBClass session;
            char c = 0;
            while (::read(command[0], &c, 1) == 1) {
                session.OpenDB2(path);
                const char opened = session.iserror() ? '0' : '1';
                (void)!::write(reply[1], &opened, 1);
            }
            ::_exit(0);
        }
        ::close(command[0]);
        ::close(reply[1]);
        command_ = command[1];
        reply_ = reply[0];
        if (openNow)
            Open();
    }
    ~AnotherRun() { End(); }
    AnotherRun(const AnotherRun &) = delete;
    AnotherRun &operator=(const AnotherRun &) = delete;

    // Has the run open the database; true once its session is open.
    bool Open()
    {
        const char c = 'o';
        char opened = '0';
        open_ = ::write(command_, &c, 1) == 1 && ::read(reply_, &opened, 1) == 1 && opened == '1';
        return open_;
    }
    bool IsOpen() const { return open_; }

    // Ends the run as a kill would: the kernel drops what it held.
    void End()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        for (int *fd : {&command_, &reply_}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
        open_ = false;
    }

private:
    pid_t pid_ = -1;
    int command_ = -1;
    int reply_ = -1;
    bool open_ = false;
};

} // namespace SessionTest
