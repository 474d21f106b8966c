// A database whose header claims far more pages than the file holds (its page
// count field set to 2^28, 2^30 or 2^32-1, the file otherwise whole). The
// claim is checked against the file's length, never taken for a size: the
// repair, run in a child process under an address-space limit of a quarter of
// a gigabyte beyond what the process holds, gives every row back, and its peak
// grows by what the file's own pages take.
#include "MemoryLimitedChild.h"
#include "SmallDatabases.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"

#include <QTemporaryDir>

#include <cstdio>
#include <new>

namespace claimed_pages_test {
namespace {

using namespace SmallDatabases;
using MemoryLimitedChild::kOutOfMemory;
using MemoryLimitedChild::StatusBytes;

constexpr qint64 kMegabyte = 1024 * 1024;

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
    const MemoryLimitedChild::Outcome run = MemoryLimitedChild::Run(limit, [&] {
        try {
            return DAODBEngine::RepairDatabase(source, destination).join(QLatin1Char('\n')).toUtf8();
        } catch (const CxError &e) {
            // The error the program reports as "Out of memory".
            if (e.Number() == 7)
                throw std::bad_alloc();
            throw;
        }
    });
    Outcome o;
    o.exit = run.signal ? 128 + run.signal : run.exit;
    if (o.exit != 0)
        return o;
    o.peakGrowth = run.peakGrowth;
    o.report = QString::fromUtf8(run.said).split(QLatin1Char('\n'));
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

    const qint64 taken = StatusBytes("VmSize");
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
