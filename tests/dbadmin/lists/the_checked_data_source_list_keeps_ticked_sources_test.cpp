// The older checked data-source list's refill: the published source is never
// offered, a country filter drops unticked sources of other countries but never
// a ticked one, remembered ids not installed are handed back, and the inner
// list's place with and without its border.
#include "tests/dbadmin/browser/BrowserDatabases.h"

#include "dbadmin/lists/DataSourceSelFill.h"

#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace CheckedDataSourceListTest {
namespace {

using BrowserTest::RecordingList;
using CXListModule::RememberedTicks;
using DataSourceSelFill::xxxxFillListWithDataSources;

// 1 Australia, 2 New Zealand, 5 the United States, 5000 no country.
class CheckedDataSourceList : public BrowserTest::BrowserMachine {
protected:
    // The base SetUp runs first because it prepares the machine that the sources and the database
    // are then built on.
    void SetUp() override
    {
        BrowserMachine::SetUp();
        InstallDataSources({{1, QStringLiteral("Aus foods")},
                            {2, QStringLiteral("NZ foods")},
                            {5, QStringLiteral("US foods")},
                            {5000, QStringLiteral("Local")}});
        path_ = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    }
    QString path_;
};

TEST_F(CheckedDataSourceList, TheCountryFilterKeepsTickedSourcesAndUnknownCountriesAboveTheOldIds)
{
    DBClass *db = Open(path_);
    RecordingList list;
    RememberedTicks hidden;
    // A country filter of 0 lists all four installed sources.
    xxxxFillListWithDataSources(list, db, &hidden, 0);
    EXPECT_EQ(list.Data(), (QVector<int32_t>{1, 2, 5, 5000}));
    list.Tick(5);

    // Under filter 61 source 1 stays without a tick, whereas 5 stays only because it was ticked
    // just before; the refill reads the ticks from the list it is about to replace.
    xxxxFillListWithDataSources(list, db, &hidden, 61);
    // The ticked US source keeps its row and tick; New Zealand's goes; 5000 of
    // no country stays.
    EXPECT_EQ(list.Data(), (QVector<int32_t>{1, 5, 5000}));
    EXPECT_EQ(list.TickedData(), QVector<int32_t>{5});
    EXPECT_TRUE(hidden.IsEmpty());

    // A filter of -1 brings New Zealand's source back. Each text carries a country prefix, with
    // OTH for the source of no country, and the tick on 5 has now survived two refills.
    xxxxFillListWithDataSources(list, db, &hidden, -1);
    EXPECT_EQ(list.Texts(),
              QStringList({"AUS: Aus foods", "NZL: NZ foods", "USA: US foods", "OTH: Local"}));
    EXPECT_EQ(list.TickedData(), QVector<int32_t>{5});
}

TEST_F(CheckedDataSourceList, ARememberedIdNotInstalledIsHandedBackAndListedOnceItIs)
{
    DBClass *db = Open(path_);
    RecordingList list;
    RememberedTicks hidden;
    // hidden works in both directions: it goes in with the ids 9 and 2 and comes out holding only
    // those that could not be listed. Here 2 gets its row and tick and leaves the set, while 9
    // stays.
    hidden.Add(QStringLiteral("9"), 9);
    hidden.Add(QStringLiteral("2"), 2);
    xxxxFillListWithDataSources(list, db, &hidden, 0);
    EXPECT_EQ(list.TickedData(), QVector<int32_t>{2});
    EXPECT_EQ(hidden.Keys(), QStringList{QStringLiteral("9")});

    // The whole set is given again, with 9 added.
    InstallDataSources({{1, QStringLiteral("Aus foods")},
                        {2, QStringLiteral("NZ foods")},
                        {5, QStringLiteral("US foods")},
                        {5000, QStringLiteral("Local")},
                        {9, QStringLiteral("Nine")}});
    // This fill joins two origins of ticks: 2 is ticked in the list, 9 comes from the remembered
    // set, which ends up empty.
    xxxxFillListWithDataSources(list, db, &hidden, 0);
    EXPECT_TRUE(list.TickedData().contains(9));
    EXPECT_TRUE(list.TickedData().contains(2));
    EXPECT_TRUE(hidden.IsEmpty());
}

TEST_F(CheckedDataSourceList, ThePublishedSourceIsNeverOfferedAndNoSessionListsOnlyTheTicks)
{
    DBClass *db = Open(path_);
    // Set before the fill, which has to leave source 2 out.
    db->setPublishID(Variant(int32_t(2)));
    RecordingList list;
    // The remembered ticks are optional; null means there are none to restore or hand back.
    xxxxFillListWithDataSources(list, db, nullptr, 0);
    EXPECT_EQ(list.Data(), (QVector<int32_t>{1, 5, 5000}));

    list.Tick(5);
    RememberedTicks hidden;
    hidden.Add(QStringLiteral("1"), 1);
    // Without a session there are no installed sources to read, so the rows come from the ticks
    // alone: 1 from the remembered set and 5 from the list. The unticked 5000 disappears.
    xxxxFillListWithDataSources(list, nullptr, &hidden, 0);
    EXPECT_EQ(list.Data(), (QVector<int32_t>{1, 5}));
    EXPECT_EQ(list.TickedData(), (QVector<int32_t>{1, 5}));
}

TEST_F(CheckedDataSourceList, ATickAlreadyRememberedIsReportedAndKeptOnce)
{
    DBClass *db = Open(path_);
    RecordingList list;
    xxxxFillListWithDataSources(list, db, nullptr, 0);
    list.Tick(5);
    RememberedTicks hidden;
    hidden.Add(QStringLiteral("5"), 5);
    // Must be in place before the fill, since the fill raises the report it collects. Source 5 is
    // both ticked in the list and remembered, which gives one report but still one tick.
    CommonTest::ExpectReports reports;
    xxxxFillListWithDataSources(list, db, &hidden, 0);
    EXPECT_EQ(reports.Signatures().size(), 1);
    EXPECT_EQ(list.TickedData(), QVector<int32_t>{5});
    EXPECT_TRUE(hidden.IsEmpty());
}

TEST(CheckedDataSourceListPlace, WithoutABorderTheInnerListReachesOnePixelPastEachEdge)
{
    const struct {
        bool isBorder;
        QRect place;
    } cases[] = {{false, QRect(-15, -15, 1530, 1230)}, {true, QRect(0, 0, 1500, 1200)}};
    // With 15 units to the pixel and no border, the list starts at -15 and grows by a pixel on
    // both sides: 1500 + 2 * 15 = 1530 wide and 1200 + 2 * 15 = 1230 high.
    for (const auto &c : cases)
        EXPECT_EQ(DataSourceSelFill::InnerListPlace(1500, 1200, c.isBorder, 15), c.place) << c.isBorder;
}

} // namespace
} // namespace CheckedDataSourceListTest
