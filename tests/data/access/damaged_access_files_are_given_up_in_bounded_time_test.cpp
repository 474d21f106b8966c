// A damaged Access file that makes the reading library loop is given up with the
// engine's "cannot open" error before the checking child can take the machine's
// memory; whatever the caller's signal mask, the check ends, and its child ends
// with the program. A long value whose chain of pieces runs round or breaks off
// is damage too: under a memory cap of a few hundred megabytes the file is
// refused, never opened with the value missing. (The genuine files that must still open are read by the
// tests of real Access files.)
#include "TestSupport.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

QString fixture(const char *file)
{
    return TestSupport::FixturesDir() + QStringLiteral("/access/") + QString::fromUtf8(file);
}

QString writeCopy(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile copy(path);
    if (bytes.isEmpty() || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray accessFileBytes()
{
    QFile source(fixture("test2V2000.mdb"));
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

// A copy of the Access 2000 file with its page 32 zeroed: mdbtools reads it
// round and round, asking for more memory each time.
QString loopingCopy(const QTemporaryDir &dir)
{
    QByteArray bytes = accessFileBytes();
    constexpr qsizetype kPage = 4096;
    if (bytes.size() < 33 * kPage)
        return {};
    bytes.replace(32 * kPage, kPage, QByteArray(kPage, '\0'));
    return writeCopy(dir, "looping.mdb", bytes);
}

// A copy of the Access 2000 file with its page 32 written over page 33: the
// chain of pieces of a long value then runs round, and the reading library,
// unchecked, grows the value until the machine has no memory left.
QString roundChainCopy(const QTemporaryDir &dir)
{
    QByteArray bytes = accessFileBytes();
    constexpr qsizetype kPage = 4096;
    if (bytes.size() < 34 * kPage)
        return {};
    bytes.replace(33 * kPage, kPage, bytes.mid(32 * kPage, kPage));
    return writeCopy(dir, "round-chain.mdb", bytes);
}

// A copy of the Access 97 file whose first long value kept over more than one
// page ends after its first piece: the piece's pointer to the next is cleared,
// so the value reads short of the length its row declares.
QString shortChainCopy(const QTemporaryDir &dir)
{
    QFile source(fixture("nwind.mdb"));
    QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    constexpr qsizetype kPage = 2048;
    constexpr qsizetype kRowCount = 8; // where a Jet 3 data page keeps its row count, then the rows' offsets
    const auto word = [&bytes](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto isLongValuePage = [&bytes](qsizetype page) {
        return (page + 1) * kPage <= bytes.size() && bytes.mid(page * kPage + 4, 4) == "LVAL";
    };
    for (qsizetype page = 1; page * kPage < bytes.size(); ++page) {
        if (!isLongValuePage(page))
            continue;
        const qsizetype row = page * kPage + (word(page * kPage + kRowCount + 2) & 0x1fff);
        const quint32 next = qFromLittleEndian<quint32>(bytes.constData() + row);
        if (next != 0 && isLongValuePage(next >> 8)) {
            bytes.replace(row, 4, QByteArray(4, '\0'));
            return writeCopy(dir, "short-chain.mdb", bytes);
        }
    }
    return {};
}

// The private writable memory this process holds (what RLIMIT_DATA counts).
qint64 dataSegmentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmData:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// While in scope, this process may take only `megabytes` more memory than it
// holds now, as a machine without room to spare allows: an allocation past
// that fails rather than taking the machine's memory.
class MemoryCap {
public:
    explicit MemoryCap(qint64 megabytes)
    {
        const qint64 now = dataSegmentBytes();
        active_ = now > 0 && ::getrlimit(RLIMIT_DATA, &saved_) == 0;
        if (!active_)
            return;
        rlimit capped = saved_;
        capped.rlim_cur = static_cast<rlim_t>(now + megabytes * 1024 * 1024);
        if (saved_.rlim_max != RLIM_INFINITY && capped.rlim_cur > saved_.rlim_max)
            capped.rlim_cur = saved_.rlim_max;
        active_ = ::setrlimit(RLIMIT_DATA, &capped) == 0;
    }
    ~MemoryCap()
    {
        if (active_)
            ::setrlimit(RLIMIT_DATA, &saved_);
    }
    MemoryCap(const MemoryCap &) = delete;
    MemoryCap &operator=(const MemoryCap &) = delete;
    bool Active() const { return active_; }

private:
    rlimit saved_{};
    bool active_ = false;
};

// A copy whose table's property block (the file's last) starts with a record of
// length zero and of a type mdbtools does not know: it steps over that record
// by its length for ever, asking for no memory, so only a time limit ends the
// check.
QString spinningCopy(const QTemporaryDir &dir)
{
    QByteArray bytes = accessFileBytes();
    const qsizetype block = bytes.lastIndexOf(QByteArray("MR2\0", 4));
    if (block < 0)
        return {};
    bytes.replace(block + 4, 6, QByteArray("\0\0\0\0\x77\x77", 6));
    return writeCopy(dir, "spinning.mdb", bytes);
}

// The processes whose parent is `parent`, ended ones left unreaped included.
std::vector<pid_t> childrenOf(pid_t parent, bool withZombies = true)
{
    std::vector<pid_t> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // "<pid> (<name>) <state> <parent> ...": the name may hold blanks.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest[1].toInt() == parent && (withZombies || rest[0] != "Z"))
            children.push_back(pid);
    }
    return children;
}

// Ends every child of this process when a call has not returned in time, so that
// a check that never ends fails the test rather than hanging it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!wake_.wait_for(lock, limit, [this] { return done_; })) {
                  fired_ = true;
                  for (pid_t child : childrenOf(::getpid()))
                      ::kill(child, SIGKILL);
              }
          })
    {
    }
    ~Watchdog() { Fired(); }
    bool Fired()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return fired_;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool fired_ = false;
    std::thread thread_;
};

// SIGALRM blocked in the calling thread while in scope, as a program may have it.
class AlarmBlocked {
public:
    AlarmBlocked()
    {
        sigset_t alarm;
        sigemptyset(&alarm);
        sigaddset(&alarm, SIGALRM);
        pthread_sigmask(SIG_BLOCK, &alarm, &saved_);
    }
    ~AlarmBlocked() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
    AlarmBlocked(const AlarmBlocked &) = delete;
    AlarmBlocked &operator=(const AlarmBlocked &) = delete;

private:
    sigset_t saved_;
};

struct Outcome {
    CxError error{0, QStringLiteral("opened")};
    qint64 milliseconds = 0;
    long childPeakMegabytes = 0; // the largest resident size of a child ended so far
};

Outcome open(const QString &path)
{
    Outcome o;
    QElapsedTimer clock;
    clock.start();
    try {
        DAODBEngine::OpenDatabase(path)->CloseDB();
    } catch (const CxError &e) {
        o.error = e;
    }
    o.milliseconds = clock.elapsed();
    rusage children{};
    if (::getrusage(RUSAGE_CHILDREN, &children) == 0)
        o.childPeakMegabytes = children.ru_maxrss / 1024;
    return o;
}

TEST(DamagedAccessFileCheck, ALoopingFileIsRefusedBeforeItTakesTheMachinesMemory)
{
    QTemporaryDir dir;
    const QString path = loopingCopy(dir);
    ASSERT_FALSE(path.isEmpty());
    const Outcome o = open(path);
    EXPECT_EQ(o.error.Number(), DaoErr::Corrupt) << o.error.Description().toStdString();
    EXPECT_EQ(o.error.Source(), QStringLiteral("DAO"));
    EXPECT_TRUE(o.error.Description().contains(path)) << o.error.Description().toStdString();
    // Unchecked, the child grows for the whole 30-s alarm, to gigabytes on an
    // idle machine; the check allows it a few hundred megabytes. How long that
    // takes depends on the machine's load, so the time is shown, not judged.
    EXPECT_LT(o.childPeakMegabytes, 512) << "the checking child was stopped before it took the machine's memory";
    std::cout << "[ measured ] looping file refused after " << o.milliseconds << " ms, the checking child peaked at "
              << o.childPeakMegabytes << " MB\n";
}

TEST(DamagedAccessFileCheck, ALongValueWhoseChainRunsRoundIsRefusedWithinAFewHundredMegabytes)
{
    QTemporaryDir dir;
    const QString path = roundChainCopy(dir);
    ASSERT_FALSE(path.isEmpty());
    Outcome o;
    {
        const MemoryCap cap(384);
        ASSERT_TRUE(cap.Active());
        o = open(path);
        // Had it opened, every row must read whole, not as an empty value where
        // a long value could not be read.
        if (o.error.Number() == 0) {
            try {
                auto db = DAODBEngine::OpenDatabase(path, false, true);
                auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM MSP_PROJECTS"), RecordsetType::Snapshot);
                for (; !rs->EOF_(); rs->MoveNext())
                    for (int c = 0; c < rs->FieldCount(); ++c)
                        (void)rs->FieldValue(c).ToString();
                db->CloseDB();
            } catch (const CxError &e) {
                o.error = e;
            }
        }
    }
    EXPECT_EQ(o.error.Number(), DaoErr::Corrupt) << o.error.Description().toStdString();
    EXPECT_TRUE(o.error.Description().contains(path)) << o.error.Description().toStdString();
    EXPECT_LT(o.childPeakMegabytes, 512);
}

TEST(DamagedAccessFileCheck, ALongValueThatReadsShortOfItsLengthIsRefused)
{
    QTemporaryDir dir;
    const QString path = shortChainCopy(dir);
    ASSERT_FALSE(path.isEmpty());
    const Outcome o = open(path);
    EXPECT_EQ(o.error.Number(), DaoErr::Corrupt) << o.error.Description().toStdString();
    EXPECT_TRUE(o.error.Description().contains(path)) << o.error.Description().toStdString();
}

TEST(DamagedAccessFileCheck, WithTheAlarmSignalBlockedTheCheckStillEndsAndLeavesNoProcess)
{
    QTemporaryDir dir;
    const QString path = spinningCopy(dir);
    ASSERT_FALSE(path.isEmpty());
    ASSERT_TRUE(childrenOf(::getpid()).empty());
    Outcome o;
    bool hung = false;
    {
        const AlarmBlocked blocked;
        Watchdog watchdog(std::chrono::seconds(120));
        o = open(path);
        hung = watchdog.Fired();
    }
    EXPECT_FALSE(hung) << "the check did not end by itself and was killed after two minutes";
    EXPECT_EQ(o.error.Number(), DaoErr::Corrupt) << o.error.Description().toStdString();
    EXPECT_TRUE(childrenOf(::getpid()).empty()) << "the checking child was left behind";
    std::cout << "[ measured ] spinning file refused after " << o.milliseconds << " ms\n";
}

TEST(DamagedAccessFileCheck, TheCheckingChildEndsWithTheProgram)
{
    QTemporaryDir dir;
    const QString path = spinningCopy(dir);
    ASSERT_FALSE(path.isEmpty());
    std::fflush(nullptr);
    const pid_t program = ::fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        const AlarmBlocked blocked;
        try {
            DAODBEngine::OpenDatabase(path);
        } catch (...) {
        }
        ::_exit(0);
    }
    std::vector<pid_t> check;
    for (int i = 0; i < 2000 && check.empty(); ++i) {
        check = childrenOf(program, false);
        if (check.empty())
            ::usleep(10 * 1000);
    }
    ::kill(program, SIGKILL);
    int status = 0;
    ::waitpid(program, &status, 0);
    ASSERT_EQ(check.size(), 1u) << "the program started no check";
    bool ended = false;
    for (int i = 0; i < 1000 && !ended; ++i) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(check.front()));
        const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        ended = line.isEmpty() || line.mid(line.lastIndexOf(')') + 2).startsWith('Z');
        if (!ended)
            ::usleep(10 * 1000);
    }
    EXPECT_TRUE(ended) << "the checking child outlived the killed program";
    if (!ended)
        ::kill(check.front(), SIGKILL);
}

} // namespace
