// A database whose header claims far more pages than the file holds (its page
// count field set to 2^28, 2^30 or 2^32-1, the file otherwise whole). The
// claim is checked against the file's length, never taken for a size: the
// repair, run in a child process under an address-space limit of a quarter of
// a gigabyte beyond what the process holds, gives every row back, and its peak
// grows by what the file's own pages take.
#include "SmallDatabases.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"

#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <new>

namespace claimed_pages_test {
namespace {

using namespace SmallDatabases;

constexpr qint64 kMegabyte = 1024 * 1024;
constexpr int kOutOfMemory = 5;
constexpr int kOtherError = 6;

// A figure of /proc/self/status ("VmSize", "VmHWM", ...), in bytes; 0 when missing.
qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// What the child's repair gave: how it ended, its report, the rows of the
// repaired file, and how far its peak grew.
struct Outcome {
    int exit = -1;
    QStringList report;
    QStringList rows;
    qint64 peakGrowth = -1;
};

Outcome repairInAChild(const QString &source, const QString &destination, qint64 limit)
{
    int pipeEnds[2];
    Outcome o;
    if (pipe(pipeEnds) != 0)
        return o;
    const pid_t child = fork();
    if (child < 0)
        return o;
    if (child == 0) {
        close(pipeEnds[0]);
        const rlimit held = {static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        setrlimit(RLIMIT_AS, &held);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        const bool peakReset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        const qint64 before = statusBytes("VmRSS");
        QStringList report;
        // Nothing of the child may return into the test runner.
        try {
            report = DAODBEngine::RepairDatabase(source, destination);
        } catch (const std::bad_alloc &) {
            _exit(kOutOfMemory);
        } catch (const CxError &e) {
            // The error the program reports as "Out of memory".
            _exit(e.Number() == 7 ? kOutOfMemory : kOtherError);
        } catch (...) {
            _exit(kOtherError);
        }
        const QByteArray said = (QString::number(peakReset ? statusBytes("VmHWM") - before : -1) +
                                 QLatin1Char('\n') + report.join(QLatin1Char('\n')))
                                    .toUtf8();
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
    o.exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (o.exit != 0)
        return o;
    const QStringList lines = QString::fromUtf8(heard).split(QLatin1Char('\n'));
    o.peakGrowth = lines.value(0).toLongLong();
    o.report = lines.mid(1);
    o.report.removeAll(QString());
    o.rows = DamagedFiles::Raw(destination).AllRows();
    return o;
}

class AClaimedPageCount : public ::testing::TestWithParam<uint32_t> {
protected:
    QTemporaryDir dir_;
};

TEST_P(AClaimedPageCount, IsRepairedWholeWithinTheMemoryOfTheFile)
{
    const uint32_t claimed = GetParam();
    const QString path = dir_.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path, 4096, 40);
    const QStringList rows = rowsOf(path);
    const QByteArray bytes = bytesOf(path);
    ASSERT_EQ(bytes.mid(24, 4), bytes.mid(92, 4)) << "the header's page count holds for this change";
    ASSERT_NO_FATAL_FAILURE(DamagedFiles::writeAt(path, 28, DamagedFiles::bigEndianBytes(4, claimed)));
    const QByteArray found = digest(path);

    const qint64 taken = statusBytes("VmSize");
    ASSERT_GT(taken, 0) << "no /proc/self/status";
    const qint64 limit = taken + 256 * kMegabyte;
    const QString repaired = dir_.filePath(QStringLiteral("Repaired.CXB"));
    const Outcome o = repairInAChild(path, repaired, limit);
    ASSERT_NE(o.exit, kOutOfMemory) << "the repair ran out of memory under a limit of " << limit / kMegabyte << " MB";
    ASSERT_EQ(o.exit, 0);
    EXPECT_EQ(o.report, QStringList());
    EXPECT_EQ(o.rows, rows) << "every row";
    EXPECT_EQ(DamagedFiles::integrity(repaired), QStringLiteral("ok"));
    EXPECT_EQ(digest(path), found) << "the damaged file is only read";
    if (o.peakGrowth >= 0) {
        EXPECT_LT(o.peakGrowth, 32 * kMegabyte) << "the repair's peak over what the process held";
    }
    std::printf("[ figures  ] %u pages claimed, %lld kB held, peak growth %lld kB\n", claimed,
                qint64(bytes.size()) / 1024, o.peakGrowth / 1024);
}

INSTANTIATE_TEST_SUITE_P(Claims, AClaimedPageCount, ::testing::Values(uint32_t(1) << 28, uint32_t(1) << 30, 0xFFFFFFFFu),
                         [](const auto &info) { return "pages_" + std::to_string(info.param); });

} // namespace
} // namespace claimed_pages_test
