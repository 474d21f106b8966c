// A piece of a test run in a child process held to a limit of address space,
// as a user's run under that limit meets it: the child's peak resident memory
// is counted from the moment the limit holds, what the piece gives comes back
// on a pipe, and nothing of the child returns into the test runner.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <functional>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace MemoryLimitedChild {

// How the child ends when its piece fails.
constexpr int kOutOfMemory = 5;
constexpr int kOtherError = 4;

// A figure of /proc/self/status ("VmSize", "VmHWM", ...), in bytes; 0 when missing.
inline qint64 StatusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

struct Outcome {
    int exit = -1;          // the child's exit code; -1 where it did not run or end by itself
    int signal = 0;         // the signal that ended it
    qint64 peakGrowth = -1; // its peak over what it held once limited; -1 where the peak cannot be reset
    qint64 peak = 0;        // its peak resident memory at the end
    QByteArray said;        // what the piece gave
};

// Runs the piece in a child held to `limit` bytes of address space. A piece
// that runs out of memory (std::bad_alloc) ends the child with kOutOfMemory,
// any other exception with kOtherError.
inline Outcome Run(qint64 limit, const std::function<QByteArray()> &piece)
{
    Outcome o;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return o;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return o;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        const rlimit held = {static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        setrlimit(RLIMIT_AS, &held);
        // The peak is counted from here on.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        const bool peakReset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        const qint64 before = StatusBytes("VmRSS");
        QByteArray given;
        try {
            given = piece();
        } catch (const std::bad_alloc &) {
            _exit(kOutOfMemory);
        } catch (...) {
            _exit(kOtherError);
        }
        const QByteArray said = QByteArray::number(peakReset ? StatusBytes("VmHWM") - before : -1) + '\n' +
                                QByteArray::number(StatusBytes("VmHWM")) + '\n' + given;
        const ssize_t written = ::write(pipeEnds[1], said.constData(), size_t(said.size()));
        _exit(written == said.size() ? 0 : 3);
    }
    close(pipeEnds[1]);
    QByteArray heard;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        heard.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return o;
    if (WIFSIGNALED(status)) {
        o.signal = WTERMSIG(status);
        return o;
    }
    o.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (o.exit != 0)
        return o;
    const qsizetype first = heard.indexOf('\n');
    const qsizetype second = heard.indexOf('\n', first + 1);
    o.peakGrowth = heard.left(first).toLongLong();
    o.peak = heard.mid(first + 1, second - first - 1).toLongLong();
    o.said = heard.mid(second + 1);
    return o;
}

} // namespace MemoryLimitedChild
