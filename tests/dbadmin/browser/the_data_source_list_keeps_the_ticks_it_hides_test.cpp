// The data-source list: which installed sources a database offers (its own
// published one never, the variant's and the edition's rules, a country filter),
// ticks carried over by id and handed back while hidden, the country
// abbreviations, and an already remembered tick reported.
#include "BrowserDatabases.h"

#include "dbadmin/browser/CXListModule.h"

#include "common/ProductVariant.h"
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace TheDataSourceListKeepsTicksTest {
namespace {

using BrowserTest::RecordingList;
using CXListModule::RememberedTicks;

// The data-source ids decide their countries: 1 and 14 Australia, 2 New Zealand,
// 3 the Pacific (679), 5 and 15 the United States; 2000 and 1000 have none.
class DataSourceList : public BrowserTest::BrowserMachine {
protected:
    void SetUp() override
    {
        BrowserMachine::SetUp();
        InstallDataSources({{1, QStringLiteral("Aus foods")},
                            {2, QStringLiteral("NZ foods")},
                            {3, QStringLiteral("Pacific foods")},
                            {5, QStringLiteral("US foods")},
                            {14, QStringLiteral("Fourteen")},
                            {15, QStringLiteral("Fifteen")},
                            {1000, QStringLiteral("Old local")},
                            {2000, QStringLiteral("Local")}});
        path_ = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    }

    static QVector<int32_t> SortedData(const RecordingList &list)
    {
        QVector<int32_t> ids = list.Data();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static QStringList Keys(const RememberedTicks &ticks) { return ticks.Keys(); }

    QString path_;
};

TEST_F(DataSourceList, EachDatabaseIsOfferedWhatItsRulesAllow)
{
    const struct {
        const char *what;
        const char *program;
        int32_t edition; // 2: the QPK edition; 0 leaves it as made
        int32_t publishId; // 0: not published
        int32_t country;
        QVector<int32_t> listed;
    } cases[] = {
        {"Cibolux leaves out 14", "cibolux", 0, 0, 0, {1, 2, 3, 5, 15, 1000, 2000}},
        {"Menuvo offers it", "menuvo", 0, 0, 0, {1, 2, 3, 5, 14, 15, 1000, 2000}},
        {"its own published source is not offered", "cibolux", 0, 2000, 0, {1, 2, 3, 5, 15, 1000}},
        {"country 61 and the unknown countries above 1024", "cibolux", 0, 0, 61, {1, 2000}},
        {"country 1", "cibolux", 0, 0, 1, {5, 15, 2000}},
        // Last: the edition stays with the database.
        {"a QPK-edition database offers 14 and not 15", "cibolux", 2, 0, 0, {14}},
    };
    DBClass *db = Open(path_);
    // A database is published once, so the published one is a database of its own.
    DBClass *published = Open(MakeDatabase(QStringLiteral("Published.CXB")));
    for (const auto &c : cases) {
        CommonTest::RunAs variant(QString::fromLatin1(c.program));
        if (c.edition)
            db->setDatabaseApplicationEdition(c.edition);
        if (c.publishId && published->PublishID().IsNull())
            published->setPublishID(Variant(c.publishId));
        RecordingList list;
        RememberedTicks ticks;
        CXListModule::FillList(list, CXListModule::InstalledDataSources, c.publishId ? published : db, &ticks,
                               c.country);
        EXPECT_EQ(SortedData(list), c.listed) << c.what;
        EXPECT_TRUE(ticks.IsEmpty()) << c.what;
    }
}

TEST_F(DataSourceList, WithoutADatabaseNoPublishIdNorEditionRuleApplies)
{
    CommonTest::RunAs cibolux(QStringLiteral("cibolux"));
    RecordingList list;
    CXListModule::FillDataSourceList(list, nullptr, nullptr, 0);
    EXPECT_EQ(SortedData(list), (QVector<int32_t>{1, 2, 3, 5, 15, 1000, 2000}));
}

TEST_F(DataSourceList, ATickHiddenByTheCountryFilterComesBackWhenItIsShownAgain)
{
    CommonTest::RunAs cibolux(QStringLiteral("cibolux"));
    DBClass *db = Open(path_);
    RecordingList list;
    RememberedTicks ticks;
    CXListModule::FillList(list, CXListModule::InstalledDataSources, db, &ticks, 0);
    list.Tick(2);
    list.Tick(5);
    list.Tick(1);

    // New Zealand's and the United States' sources are ticked: with the filter
    // on Australia they stay listed, ticked, and nothing needs remembering.
    CXListModule::FillList(list, CXListModule::InstalledDataSources, db, &ticks, 61);
    EXPECT_EQ(SortedData(list), (QVector<int32_t>{1, 2, 5, 2000}));
    EXPECT_EQ(list.TickedData().size(), 3);
    EXPECT_TRUE(ticks.IsEmpty());

    // A remembered tick (a source the list did not show) is listed ticked and
    // leaves the dictionary; one not installed stays remembered.
    ticks.Add(QStringLiteral("3"), 3);
    ticks.Add(QStringLiteral("777"), 777);
    list.Clear();
    CXListModule::FillList(list, CXListModule::InstalledDataSources, db, &ticks, 61);
    EXPECT_EQ(SortedData(list), (QVector<int32_t>{1, 3, 2000}));
    EXPECT_EQ(list.TickedData(), QVector<int32_t>{3});
    EXPECT_EQ(Keys(ticks), QStringList{QStringLiteral("777")});

    // Back to every country: everything is listed and the tick is where it was.
    CXListModule::FillList(list, CXListModule::InstalledDataSources, db, &ticks, 0);
    EXPECT_EQ(SortedData(list), (QVector<int32_t>{1, 2, 3, 5, 15, 1000, 2000}));
    EXPECT_EQ(list.TickedData(), QVector<int32_t>{3});
    EXPECT_EQ(Keys(ticks), QStringList{QStringLiteral("777")});
}

TEST_F(DataSourceList, TheVariantsRefusedSourceIsListedWhileItIsRemembered)
{
    CommonTest::RunAs cibolux(QStringLiteral("cibolux"));
    DBClass *db = Open(path_);
    RecordingList list;
    RememberedTicks ticks;
    ticks.Add(QStringLiteral("14"), 14);
    CXListModule::FillList(list, CXListModule::InstalledDataSources, db, &ticks, 0);
    EXPECT_TRUE(SortedData(list).contains(14));
    EXPECT_EQ(list.TickedData(), QVector<int32_t>{14});
    EXPECT_TRUE(ticks.IsEmpty());

    // Unticked, it goes at the next fill.
    list.items.clear();
    CXListModule::FillList(list, CXListModule::InstalledDataSources, db, &ticks, 0);
    EXPECT_FALSE(SortedData(list).contains(14));
}

TEST_F(DataSourceList, EveryCountryPutsTheAbbreviationBeforeTheName)
{
    CommonTest::RunAs cibolux(QStringLiteral("cibolux"));
    RecordingList list;
    CXListModule::FillList(list, CXListModule::InstalledDataSources, Open(path_), nullptr, -1);
    QStringList texts = list.Texts();
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"AUS: Aus foods", "NZL: NZ foods", "OTH: Local", "OTH: Old local",
                                  "PAC: Pacific foods", "USA: Fifteen", "USA: US foods"}));
}

TEST_F(DataSourceList, ATickAlreadyRememberedIsReportedAndTheRememberedValueKept)
{
    CommonTest::RunAs cibolux(QStringLiteral("cibolux"));
    DBClass *db = Open(path_);
    RecordingList list;
    CXListModule::FillList(list, CXListModule::InstalledDataSources, db, nullptr, 0);
    list.Tick(5);
    RememberedTicks ticks;
    ticks.Add(QStringLiteral("5"), 5);
    CommonTest::ExpectReports reports;
    CXListModule::FillList(list, CXListModule::InstalledDataSources, db, &ticks, 0);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-CXL8287387")));
    EXPECT_EQ(reports.Signatures().size(), 1);
    EXPECT_EQ(list.TickedData(), QVector<int32_t>{5});
    EXPECT_TRUE(ticks.IsEmpty());
}

TEST_F(DataSourceList, AListWithoutTicksKeepsEveryRememberedTick)
{
    CommonTest::RunAs cibolux(QStringLiteral("cibolux"));
    RecordingList combo(false);
    RememberedTicks ticks;
    ticks.Add(QStringLiteral("2"), 2);
    CXListModule::FillList(combo, CXListModule::InstalledDataSources, Open(path_), &ticks, 0);
    EXPECT_TRUE(SortedData(combo).contains(2));
    EXPECT_EQ(Keys(ticks), QStringList{QStringLiteral("2")});
}

TEST(CountryAbbreviations, TheFiveKnownCountriesAndTheRest)
{
    const struct {
        int32_t code;
        const char *abbreviation;
    } cases[] = {{1, "USA"}, {44, "PAC"}, {60, "MAL"}, {61, "AUS"}, {64, "NZL"}, {679, "PAC"},
                 {0, "OTH"}, {-1, "OTH"}, {2, "OTH"}, {62, "OTH"}, {680, "OTH"}};
    for (const auto &c : cases)
        EXPECT_EQ(CXListModule::CountryAbbreviation(c.code), QString::fromLatin1(c.abbreviation)) << c.code;
}

} // namespace
} // namespace TheDataSourceListKeepsTicksTest
