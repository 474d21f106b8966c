// A sound cabinet whose data source is not what its header declares (a real
// header, then zeros; zeros after its records; a record larger than any data
// source holds) is refused by the data source's name before anything is
// installed, beside a sound data source and a sound database. The check reads
// the data source a piece at a time: a cabinet of a few megabytes whose data
// source unpacks to more than the memory the installer may use is refused, as
// a user's run under that limit meets it, in a child process held to it, and
// the check's peak memory stays a small part of the entry.
#include "CabinetInstallerFixture.h"
#include "MemoryLimitedChild.h"

#include "datasources/cxsdrv.h"

#include <cstdio>

namespace a_data_source_not_as_its_header_declares_is_refused_in_bounded_memory {
namespace {

using namespace CabinetInstallerTest;
using GlobalX::Msg::ResultYes;
using MemoryLimitedChild::kOutOfMemory;
using MemoryLimitedChild::StatusBytes;

constexpr qint64 kMegabyte = 1024 * 1024;

class NotAsItsHeaderDeclares : public CabinetMachine {
protected:
    // A data source of many foods, each with a measure.
    static QByteArray Garden(int foods, int measures = 1)
    {
        DataSourceTest::Builder builder(2005, QStringLiteral("Garden"));
        for (int i = 1; i <= foods; ++i) {
            DataSourceTest::Food &food = builder.Add(QStringLiteral("Food number %1 of the garden").arg(i), i)
                                             .Value(0, 100.0f + float(i))
                                             .Value(3, 2.5f);
            for (int m = 0; m < measures; ++m)
                food.Measure(QStringLiteral("measure %1, cut and weighed").arg(m), 9.0f + float(m));
        }
        return builder.Bytes();
    }
    // The garden's header and metadata as written, then zeros up to `size`
    // bytes: a sparse file, which costs the disk nothing.
    QString HeaderThenZeros(qint64 size)
    {
        const QByteArray garden = Garden(40);
        const QString path = Path(QStringLiteral("elsewhere/Garden.CXS"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(garden.left(DataSourceTest::MetadataEnd(garden)));
        EXPECT_TRUE(file.resize(size));
        return path;
    }
    QString Expected(const QString &cabinet, const char *cause) const
    {
        return QStringLiteral("Garden.CXS in the cabinet ") + cabinet +
               QStringLiteral(" is damaged. Nothing was installed. Cannot read Garden: ") + QLatin1String(cause);
    }
};

TEST_F(NotAsItsHeaderDeclares, IsRefusedByNameAndNothingOfTheCabinetIsInstalled)
{
    const std::string alpha = DataSource(2001, QStringLiteral("Alpha"), 1);
    const std::string menus = Database(QStringLiteral("Menus"));
    const QByteArray garden = Garden(40);
    const QString zeros = HeaderThenZeros(64 * kMegabyte);
    const struct {
        const char *what;
        CabinetMaker::Entry entry;
        const char *cause;
    } cases[] = {
        {"a real header, then zeros", {"Data\\Garden.CXS", "", 0, QFile::encodeName(zeros).toStdString()},
         "file's indexes do not list each of its foods once."},
        {"zeros after its records", {"Data\\Garden.CXS", (garden + QByteArray(64 * kMegabyte, '\0')).toStdString(), 0},
         "file holds more than the foods its header declares."},
        {"a record larger than any data source holds", {"Data\\Garden.CXS", Garden(1, 200000).toStdString(), 0},
         "file has an invalid size."},
    };
    ASSERT_TRUE(Write(Documents(QStringLiteral("Taken.CXB")), "the user's own database"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString cabinet =
            Cabinet(QStringLiteral("Parcel.cxc"), {{"Data\\a.CXS", alpha, 0}, c.entry, {"Databases\\Menus.CXB", menus, 0}});
        const QStringList everythingBefore = Tree(Path(QString()));
        Forget();
        boxAnswers = {ResultYes};
        saveAnswers = {Documents(QStringLiteral("Parcel.CXB"))};

        EXPECT_FALSE(CXCFileInstaller::InstallCabinetFile(cabinet, true));
        EXPECT_EQ(BoxTexts(), (QStringList{Expected(cabinet, c.cause), QStringLiteral("Components not installed")}));
        EXPECT_EQ(boxes[0].title, QStringLiteral("Install Cibolux Component"));
        EXPECT_TRUE(saveRequests.empty()) << "no database is offered to save";
        EXPECT_EQ(Tree(Path(QString())), everythingBefore) << "nothing installed, nothing left behind";
    }
}

TEST_F(NotAsItsHeaderDeclares, IsCheckedWithinAMemoryLimitSmallerThanWhatItUnpacksTo)
{
    // The limit leaves the installer a quarter of a gigabyte beyond what the
    // process already takes; the data source unpacks to more than the limit.
    const qint64 taken = StatusBytes("VmSize");
    ASSERT_GT(taken, 0) << "no /proc/self/status";
    const qint64 limit = taken + 256 * kMegabyte;
    const qint64 unpacked = limit + 64 * kMegabyte;
    const QString zeros = HeaderThenZeros(unpacked);
    const QString cabinet = Cabinet(QStringLiteral("Large.cxc"),
                                    {{"Data\\a.CXS", DataSource(2001, QStringLiteral("Alpha"), 1), 0},
                                     {"Data\\Garden.CXS", "", 0, QFile::encodeName(zeros).toStdString()}});
    QFile::remove(zeros);
    const qint64 packed = QFileInfo(cabinet).size();
    EXPECT_LT(packed, 16 * kMegabyte) << "a cabinet of a few megabytes";

    // Run as the installer runs it, under the limit.
    const MemoryLimitedChild::Outcome run = MemoryLimitedChild::Run(limit, [&] {
        QString databasePath;
        const bool installed = CXCFileInstaller::ExtractAndInstall(cabinet, databasePath);
        return QStringLiteral("%1\n%2").arg(installed ? 1 : 0).arg(BoxTexts().join(QLatin1Char('|'))).toUtf8();
    });
    ASSERT_EQ(run.signal, 0) << "the check ended the run (signal " << run.signal << ") under a limit of "
                             << limit / kMegabyte << " MB";
    ASSERT_NE(run.exit, kOutOfMemory) << "the check ran out of memory under a limit of " << limit / kMegabyte << " MB";
    ASSERT_EQ(run.exit, 0);
    const QList<QByteArray> lines = run.said.split('\n');
    ASSERT_EQ(lines.size(), 2) << run.said.toStdString();
    EXPECT_EQ(lines[0], "0") << "not installed";
    EXPECT_EQ(QString::fromUtf8(lines[1]),
              Expected(cabinet, "file's indexes do not list each of its foods once."));
    const qint64 peakGrowth = run.peakGrowth;
    if (peakGrowth >= 0) {
        EXPECT_LT(peakGrowth, 64 * kMegabyte) << "the check's peak over what the process held";
    }
    std::printf("[ figures  ] cabinet %lld kB, entry %lld MB, limit %lld MB, peak growth %lld kB, peak %lld MB\n",
                packed / 1024, unpacked / kMegabyte, limit / kMegabyte, peakGrowth / 1024,
                run.peak / kMegabyte);
    RecordProperty("peak_growth_kb", std::to_string(peakGrowth / 1024));
}

} // namespace
} // namespace a_data_source_not_as_its_header_declares_is_refused_in_bounded_memory
