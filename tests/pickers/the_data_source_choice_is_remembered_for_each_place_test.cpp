// The data-source choice that the food picker and the Query view share: a first
// use ticks the database's defaults, every application stores every tick, None
// stays None, each calling place and each data source keeps its own value, and
// the local documents are searched only when the user asked for them.
#include "TestSupport.h"

#include "ChoiceFakes.h"
#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

#include <memory>

namespace TheDataSourceChoiceIsRememberedTest {
namespace {

using namespace ChoiceTest;

// The ids a database marks for food selection always begin with -1.
const QVector<int32_t> DatabaseDefaults = {-1, 11, 30};

// One opening of a host (a picker call or the view's Init) over the same stores.
struct Opening {
    // Runs Restore before the constructor returns, so a test sees a host that has already read its
    // ticks or taken the defaults. Both stores come in by reference and must outlive the Opening;
    // what one Opening writes there is what the next one reads.
    Opening(const QString &section, QVector<int32_t> installed, MemorySettings &ticks, MemorySettings &local,
            std::function<QVector<int32_t>()> defaults = [] { return DatabaseDefaults; })
        : selector(std::move(installed)), choice(section, selector, search, ticks, local, std::move(defaults))
    {
        choice.Restore();
    }
    // The order of these members matters: they are constructed from top to bottom, and choice is
    // handed selector and search, so both must exist before it.
    FakeSelector selector;
    FakeSearch search;
    DataSourceChoice choice;
};

// Set against DatabaseDefaults, 11 and 30 are installed, 5 and 42 are no defaults, and -1 matches
// no installed id, so a first use over this list ends with {11, 30} ticked.
const QVector<int32_t> Installed = {5, 11, 30, 42};

// GoogleTest builds a new fixture for each test, so database_ starts empty every time and values
// carry over only between the openings inside one test.
class DataSourceChoiceTest : public ::testing::Test {
protected:
    std::unique_ptr<Opening> open(const QString &key, QVector<int32_t> installed = Installed)
    {
        return std::make_unique<Opening>(DataSourceChoice::PickerSection(key), std::move(installed), database_,
                                         database_);
    }
    QString dsList(const QString &key) const { return DataSourceChoice::PickerSection(key) + QStringLiteral("\\DSList"); }

    MemorySettings database_;
};

TEST_F(DataSourceChoiceTest, TheSectionsOfThePickerAndTheView)
{
    EXPECT_EQ(DataSourceChoice::PickerSection(QStringLiteral("MEASURE")), QStringLiteral("GetFood\\MEASURE"));
    EXPECT_EQ(DataSourceChoice::QuerySection(), QStringLiteral("Query"));
    auto first = open(QStringLiteral("OVERRIDE32"));
    EXPECT_EQ(first->choice.TickSection(), QStringLiteral("GetFood\\OVERRIDE32\\DSList"));
}

TEST_F(DataSourceChoiceTest, AFirstUseTicksTheDatabasesDefaultsAndStoresThem)
{
    auto first = open(QStringLiteral("Default"));
    EXPECT_EQ(first->selector.TickedIds(), (QVector<int32_t>{11, 30}));
    EXPECT_EQ(first->selector.listIndex, 0);
    EXPECT_EQ(first->search.dataSources, (QVector<int32_t>{11, 30}));
    EXPECT_FALSE(first->search.DataSourceFoodsHidden());
    EXPECT_EQ(first->search.include, 0);
    EXPECT_FALSE(database_.ReadBoolean(dsList("Default"), QStringLiteral("FirstUse"), true));
    // Every listed data source has its value, ticked or not.
    for (int32_t id : Installed) {
        // Has is needed beside ReadBoolean because an unticked id such as 5 reads as false whether
        // false was stored or nothing was.
        EXPECT_TRUE(database_.Has(dsList("Default"), QString::number(id))) << id;
        EXPECT_EQ(database_.ReadBoolean(dsList("Default"), QString::number(id), false), id == 11 || id == 30) << id;
    }
    // The restore and the defaults cost one application: the list was reset once.
    EXPECT_EQ(first->search.resets, 1);
}

TEST_F(DataSourceChoiceTest, TheNextUseRestoresTheStoredTicksNotTheDefaults)
{
    {
        auto first = open(QStringLiteral("Default"));
        // Toggle takes a row of the list, not an id: in {5, 11, 30, 42} row 1 is 11 and row 3 is
        // 42, which turns {11, 30} into {30, 42}.
        first->selector.Toggle(1, first->choice); // 11 off
        first->selector.Toggle(3, first->choice); // 42 on
    }
    auto second = open(QStringLiteral("Default"));
    EXPECT_EQ(second->selector.TickedIds(), (QVector<int32_t>{30, 42}));
    EXPECT_EQ(second->search.dataSources, (QVector<int32_t>{30, 42}));
}

TEST_F(DataSourceChoiceTest, AfterNoneTheNextUseTicksNothingAndDoesNotFallBack)
{
    {
        auto first = open(QStringLiteral("Default"));
        first->choice.SelectNone();
        EXPECT_TRUE(first->selector.TickedIds().isEmpty());
        EXPECT_TRUE(first->search.DataSourceFoodsHidden());
        for (int32_t id : Installed)
            EXPECT_FALSE(database_.ReadBoolean(dsList("Default"), QString::number(id), true)) << id;
    }
    // A place whose stored ticks are all false must not be taken for a first use, which would tick
    // 11 and 30 again.
    auto second = open(QStringLiteral("Default"));
    EXPECT_TRUE(second->selector.TickedIds().isEmpty());
    EXPECT_TRUE(second->search.dataSources.isEmpty());
    EXPECT_TRUE(second->search.DataSourceFoodsHidden());
}

TEST_F(DataSourceChoiceTest, EachKeyKeepsItsOwnTicks)
{
    const QString keys[] = {QStringLiteral("Default"), QStringLiteral("MEASURE"), QStringLiteral("OVERRIDE32")};
    {
        auto a = open(keys[0]);
        a->choice.SelectAll();
        auto b = open(keys[1]);
        b->choice.SelectNone();
    }
    // In the order of keys: all four ids after SelectAll, nothing after SelectNone, and the
    // defaults for OVERRIDE32, which is opened here for the first time. If the keys shared one
    // section, the None made last would show up in all three.
    const QVector<int32_t> expected[] = {Installed, {}, {11, 30}};
    for (int i = 0; i < 3; ++i) {
        auto again = open(keys[i]);
        EXPECT_EQ(again->selector.TickedIds(), expected[i]) << keys[i].toStdString();
    }
}

TEST_F(DataSourceChoiceTest, ADataSourceInstalledLaterStartsUnticked)
{
    open(QStringLiteral("MEASURE"));
    auto later = open(QStringLiteral("MEASURE"), {5, 11, 30, 42, 77});
    EXPECT_EQ(later->selector.TickedIds(), (QVector<int32_t>{11, 30}));
    // And after None one installed later stays unticked too.
    later->choice.SelectNone();
    auto latest = open(QStringLiteral("MEASURE"), {5, 11, 30, 42, 77, 88});
    EXPECT_TRUE(latest->selector.TickedIds().isEmpty());
}

TEST_F(DataSourceChoiceTest, UntilAChoiceIsAppliedAFirstUseStaysAFirstUse)
{
    // With no data source installed nothing is stored, "FirstUse" included.
    auto empty = open(QStringLiteral("Default"), {});
    EXPECT_TRUE(empty->search.DataSourceFoodsHidden());
    // FirstUse must stay unwritten here: had it been stored as false, the next opening would find
    // no ticks to restore and would not take the defaults {11, 30} either.
    EXPECT_FALSE(database_.Has(dsList("Default"), QStringLiteral("FirstUse")));
    auto installed = open(QStringLiteral("Default"));
    EXPECT_EQ(installed->selector.TickedIds(), (QVector<int32_t>{11, 30}));
}

TEST_F(DataSourceChoiceTest, DefaultAllAndNoneEachApplyOnce)
{
    auto place = open(QStringLiteral("Default"));
    place->choice.SelectAll();
    // Counts from after SelectAll, so the expected 2 is one reset for None and one for Default.
    // Default replaces the ticks in a single application instead of clearing the list in one and
    // ticking in another.
    const int before = place->search.resets;
    place->choice.SelectNone();
    place->choice.SelectDefault();
    EXPECT_EQ(place->search.resets, before + 2);
    EXPECT_EQ(place->selector.TickedIds(), (QVector<int32_t>{11, 30}));
    place->selector.listIndex = 3;
    place->choice.SelectAll();
    EXPECT_EQ(place->search.dataSources, Installed);
    EXPECT_EQ(place->selector.listIndex, 3);
}

TEST_F(DataSourceChoiceTest, TicksMadeBeforeACancelStayStored)
{
    {
        auto picker = open(QStringLiteral("Default"));
        // Row 0 is id 5, which joins the defaults 11 and 30. The toggle itself stores the tick, so
        // the next opening finds it without any closing step.
        picker->selector.Toggle(0, picker->choice);
        // The picker is closed with Cancel: nothing further is saved or undone.
    }
    EXPECT_TRUE(database_.ReadBoolean(dsList("Default"), QStringLiteral("5"), false));
    auto again = open(QStringLiteral("Default"));
    EXPECT_EQ(again->selector.TickedIds(), (QVector<int32_t>{5, 11, 30}));
}

TEST_F(DataSourceChoiceTest, WithTheLocalChoiceAbsentTheDatabasesOwnFoodsAreLeftOut)
{
    auto place = open(QStringLiteral("Default"));
    EXPECT_TRUE(place->search.LocalDocumentsHidden());
    EXPECT_FALSE(place->choice.LocalDocumentsShown());

    place->choice.ShowLocalDocuments(true);
    EXPECT_FALSE(place->search.LocalDocumentsHidden());
    // The stored flag means the reverse of the argument: showing the local documents stores false
    // under FLSearchExclLocal and hiding them stores true. Each check uses the opposite value as
    // its fallback, so a missing entry fails too.
    EXPECT_FALSE(database_.ReadBoolean(DataSourceChoice::PickerSection(QStringLiteral("Default")),
                                       QStringLiteral("FLSearchExclLocal"), true));
    auto again = open(QStringLiteral("Default"));
    EXPECT_TRUE(again->choice.LocalDocumentsShown());
    // Another key has its own.
    EXPECT_FALSE(open(QStringLiteral("MEASURE"))->choice.LocalDocumentsShown());

    again->choice.ShowLocalDocuments(false);
    EXPECT_TRUE(database_.ReadBoolean(DataSourceChoice::PickerSection(QStringLiteral("Default")),
                                      QStringLiteral("FLSearchExclLocal"), false));
}

TEST_F(DataSourceChoiceTest, ARestoreStartsFromEmptyStatusSets)
{
    // Built by hand instead of through Opening, because search has to hold leftover bits before
    // Restore runs, and Opening restores in its constructor.
    FakeSelector selector(Installed);
    FakeSearch search;
    search.exclude = 0x7fff;
    search.include = 64;
    DataSourceChoice choice(DataSourceChoice::PickerSection(QStringLiteral("Default")), selector, search, database_,
                            database_, [] { return DatabaseDefaults; });
    choice.Restore();
    EXPECT_EQ(search.include, 0);
    // None of the leftover bits survives. LocalDocumentsBit is set anew because no local choice is
    // stored, while the data-source foods are not hidden, since 11 and 30 get ticked.
    EXPECT_EQ(search.exclude, DataSourceChoice::LocalDocumentsBit);
}

TEST(QueryViewChoice, TicksPerDatabaseAndTheLocalChoicePerUser)
{
    MemorySettings database;
    MemorySettings user;
    {
        Opening view(DataSourceChoice::QuerySection(), Installed, database, user);
        EXPECT_EQ(view.selector.TickedIds(), (QVector<int32_t>{11, 30}));
        view.choice.ShowLocalDocuments(true);
    }
    EXPECT_TRUE(database.Has(QStringLiteral("Query\\DSList"), QStringLiteral("11")));
    EXPECT_FALSE(database.Has(QStringLiteral("Query\\DSList"), QStringLiteral("FLSearchExclLocal")));
    EXPECT_FALSE(database.Has(QStringLiteral("Query"), QStringLiteral("FLSearchExclLocal")));
    EXPECT_FALSE(user.ReadBoolean(QStringLiteral("Query"), QStringLiteral("FLSearchExclLocal"), true));

    // Another database: its own ticks, the same local choice.
    MemorySettings other;
    // With the defaults {-1, 5} only 5 is ticked: nothing of {11, 30} carries over, since other
    // starts as an empty store. The shared user store is what brings the local choice along.
    Opening elsewhere(DataSourceChoice::QuerySection(), Installed, other, user, [] { return QVector<int32_t>{-1, 5}; });
    EXPECT_EQ(elsewhere.selector.TickedIds(), QVector<int32_t>{5});
    EXPECT_TRUE(elsewhere.choice.LocalDocumentsShown());
}

TEST(QueryViewChoice, NoneWithTheLocalDocumentsLeftOutFindsNothing)
{
    MemorySettings database;
    MemorySettings user;
    Opening view(DataSourceChoice::QuerySection(), Installed, database, user);
    view.choice.SelectNone();
    EXPECT_EQ(view.search.exclude, DataSourceChoice::LocalDocumentsBit | DataSourceChoice::DataSourceFoodsBit);
    view.choice.ShowLocalDocuments(true);
    EXPECT_EQ(view.search.exclude, DataSourceChoice::DataSourceFoodsBit);
}

TEST(QueryViewChoice, AFirstUseWithoutADatabaseTicksNothing)
{
    MemorySettings database;
    MemorySettings user;
    // The braces pass an empty std::function. Calling one throws std::bad_function_call, so it has
    // to be tested before use. With no defaults to ask for, nothing is ticked and listIndex is -1,
    // not the 0 of a first use with defaults.
    Opening view(DataSourceChoice::QuerySection(), Installed, database, user, {});
    EXPECT_TRUE(view.selector.TickedIds().isEmpty());
    EXPECT_TRUE(view.search.DataSourceFoodsHidden());
    EXPECT_EQ(view.selector.listIndex, -1);
}

} // namespace
} // namespace TheDataSourceChoiceIsRememberedTest
