// A second program session in a process of its own, for tests of two users on
// one database file: a forked child opens its own session on the file, makes
// its preparations, and on the test's word runs its step and says whether the
// step succeeded. The child is started while this process holds no lock.
#pragma once

#include "DocumentDatabase.h"

#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace DocumentTest {

class AnotherSession {
public:
    using Step = std::function<bool(DocumentDatabase &)>;

    // The child opens its session and runs `prepare` at once; `step` waits for Go().
    AnotherSession(DocumentDatabase &database, const Step &prepare, const Step &step)
    {
        int ready[2], go[2], done[2];
        if (::pipe(ready) != 0 || ::pipe(go) != 0 || ::pipe(done) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            ::close(done[0]);
            SessionTest::Boxes boxes;
            database.Open();
            const char prepared = prepare(database) ? '1' : '0';
            (void)!::write(ready[1], &prepared, 1);
            char c = 0;
            if (::read(go[0], &c, 1) != 1)
                ::_exit(1);
            const char result = step(database) ? '1' : '0';
            (void)!::write(done[1], &result, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(go[0]);
        ::close(done[1]);
        go_ = go[1];
        done_ = done[0];
        char prepared = '0';
        prepared_ = ::read(ready[0], &prepared, 1) == 1 && prepared == '1';
        ::close(ready[0]);
    }
    ~AnotherSession()
    {
        Finish();
        if (go_ >= 0)
            ::close(go_);
        if (done_ >= 0)
            ::close(done_);
    }
    AnotherSession(const AnotherSession &) = delete;
    AnotherSession &operator=(const AnotherSession &) = delete;

    // Runs the whole of a child's work at once: prepare, then step, and waits.
    static bool Run(DocumentDatabase &database, const Step &work)
    {
        AnotherSession other(database, [](DocumentDatabase &) { return true; }, work);
        other.Go();
        return other.Finish();
    }

    bool Prepared() const { return prepared_; }

    void Go()
    {
        const char c = 'g';
        (void)!::write(go_, &c, 1);
    }

    // True when the step has ended within the time; its result is kept.
    bool EndsWithin(int ms)
    {
        if (answered_)
            return true;
        pollfd p{done_, POLLIN, 0};
        if (::poll(&p, 1, ms) != 1)
            return false;
        char result = '0';
        answered_ = ::read(done_, &result, 1) == 1;
        succeeded_ = answered_ && result == '1';
        return answered_;
    }

    // Waits for the child to end; true when its step succeeded.
    bool Finish()
    {
        if (pid_ <= 0)
            return succeeded_;
        EndsWithin(-1);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return succeeded_;
    }

private:
    pid_t pid_ = -1;
    int go_ = -1;
    int done_ = -1;
    bool prepared_ = false;
    bool answered_ = false;
    bool succeeded_ = false;
};

} // namespace DocumentTest
