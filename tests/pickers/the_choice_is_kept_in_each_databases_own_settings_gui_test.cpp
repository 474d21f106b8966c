// The data-source choice over real program databases opened by the database
// control: the ticks and the local-documents choice live in each database's own
// branch of the settings store, a first use ticks what the database marks for
// food selection, and the offer rules read the database's publish id and edition.
#include "TestSupport.h"

#include "ChoiceFakes.h"
#include "pickers/SelectorRows.h"
#include "session/StartupHooks.h"
#include "tests/common/PrintQString.h"
#include "tests/dbcontrol/DBControlTestSupport.h"

#include <gtest/gtest.h>

namespace TheChoiceIsKeptInEachDatabaseTest {
namespace {

using namespace ChoiceTest;

// The tests run the data-source choice against real databases, with fakes for the selector and the
// search list. openDatabase() makes a database with given default sources, and pick() builds a new
// choice over it, restores it, lets a user action run and returns the ticked ids. Since the fakes
// are rebuilt for every call, whatever a later call finds must come from the settings store or the
// database's defaults. These four ids are the selector's rows, and TickedIds() returns them in
// this order.
const QVector<int32_t> Installed = {5, 11, 30, 42};

// The fixture keeps the forms alive for the whole test, so the plain DBCC pointers handed out by
// openDatabase() stay usable until it ends.
class ChoiceOverDatabases : public DBControlTest::DatabaseControlTest {
protected:
    // A database control on a form of its own, open on a new database whose
    // food-selection data sources are the given ones.
    DBCC *openDatabase(const QString &name, const QVector<int32_t> &foodSelection)
    {
        auto form = std::make_unique<QWidget>();
        auto *db = new DBCC(form.get());
        db->setObjectName(QStringLiteral("DB"));
        db->SetDatabasePath(MakeDatabase(name));
        EXPECT_NE(db->DBClass(), nullptr) << name.toStdString();
        // Emptied first, so that the marked sources are exactly the ones the test asks for.
        db->ExecuteSQL(QStringLiteral("DELETE FROM SelectFromDataSources;"));
        for (int32_t id : foodSelection)
            db->ExecuteSQL(QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (") +
                           QString::number(id) + QStringLiteral(", 'DS', True);"));
        // One marked but not selected is no default.
        db->ExecuteSQL(QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (42, 'DS', False);"));
        forms_.push_back(std::move(form));
        return db;
    }

    // One picker call under a key, as the picker wires the choice.
    QVector<int32_t> pick(DBCC *db, const QString &key, const std::function<void(DataSourceChoice &)> &user = {})
    {
        FakeSelector selector(Installed);
        FakeSearch search;
        DatabaseBooleanSettings settings(*db);
        // The database's settings are passed twice, once for the ticks and once for the
        // local-documents choice, so both are kept in the database here.
        DataSourceChoice choice(DataSourceChoice::PickerSection(key), selector, search, settings, settings,
                                FoodSelectionDefaultsOf(db->DBClass()));
        // Restore() comes before the user's action, which then changes a choice that has already
        // been loaded.
        choice.Restore();
        if (user)
            user(choice);
        return selector.TickedIds();
    }

    // Owns the forms; each form is the parent of its database control.
    std::vector<std::unique_ptr<QWidget>> forms_;
};

TEST_F(ChoiceOverDatabases, EachKeyAndEachDatabaseKeepItsOwnTicks)
{
    DBCC *kitchen = openDatabase(QStringLiteral("Kitchen.CXB"), {11, 30});
    DBCC *clinic = openDatabase(QStringLiteral("Clinic.CXB"), {5});

    // The first round is each key's first use. Two keys are changed by the user, while OVERRIDE32
    // and the clinic's Default are left with their database's marked sources.
    EXPECT_EQ(pick(kitchen, QStringLiteral("Default"), [](DataSourceChoice &c) { c.SelectAll(); }), Installed);
    EXPECT_EQ(pick(kitchen, QStringLiteral("MEASURE"), [](DataSourceChoice &c) { c.SelectNone(); }),
              QVector<int32_t>{});
    EXPECT_EQ(pick(kitchen, QStringLiteral("OVERRIDE32")), (QVector<int32_t>{11, 30}));
    EXPECT_EQ(pick(clinic, QStringLiteral("Default")), QVector<int32_t>{5});

    EXPECT_EQ(pick(kitchen, QStringLiteral("Default")), Installed);
    // An emptied choice must stay empty. If no ticks were taken for a first use, the defaults 11
    // and 30 would come back here.
    EXPECT_EQ(pick(kitchen, QStringLiteral("MEASURE")), QVector<int32_t>{});
    EXPECT_EQ(pick(kitchen, QStringLiteral("OVERRIDE32")), (QVector<int32_t>{11, 30}));
    EXPECT_EQ(pick(clinic, QStringLiteral("Default")), QVector<int32_t>{5});
    // The fallback passed in is the opposite of the expected answer, here and in the next check,
    // so a value that was never stored fails the test.
    EXPECT_FALSE(kitchen->GetUserSettingBoolean(QStringLiteral("GetFood\\Default\\DSList"), QStringLiteral("FirstUse"), true));
    EXPECT_TRUE(kitchen->GetUserSettingBoolean(QStringLiteral("GetFood\\Default\\DSList"), QStringLiteral("42"), false));
}

TEST_F(ChoiceOverDatabases, TheLocalDocumentsChoiceOfThePickerIsPerDatabase)
{
    DBCC *kitchen = openDatabase(QStringLiteral("Kitchen.CXB"), {11});
    DBCC *clinic = openDatabase(QStringLiteral("Clinic.CXB"), {11});
    // Builds a new choice on every call and reads it without changing anything, so it reports what
    // the store holds.
    const auto shown = [](DBCC *db) {
        FakeSelector selector(Installed);
        FakeSearch search;
        DatabaseBooleanSettings settings(*db);
        DataSourceChoice choice(DataSourceChoice::PickerSection(QStringLiteral("Default")), selector, search,
                                settings, settings, {});
        choice.Restore();
        return choice.LocalDocumentsShown();
    };
    EXPECT_FALSE(shown(kitchen));
    {
        // The choice that makes the change lives in this block alone and is gone before the next
        // reading, so the store is the one link between them.
        FakeSelector selector(Installed);
        FakeSearch search;
        DatabaseBooleanSettings settings(*kitchen);
        DataSourceChoice choice(DataSourceChoice::PickerSection(QStringLiteral("Default")), selector, search,
                                settings, settings, {});
        choice.Restore();
        choice.ShowLocalDocuments(true);
    }
    EXPECT_TRUE(shown(kitchen));
    EXPECT_FALSE(shown(clinic));
}

TEST_F(ChoiceOverDatabases, TheQueryViewsLocalChoiceIsPerUser)
{
    DBCC *kitchen = openDatabase(QStringLiteral("Kitchen.CXB"), {11});
    DBCC *clinic = openDatabase(QStringLiteral("Clinic.CXB"), {30});
    // One user store serves both databases, while each call of the lambda makes its own store for
    // the ticks.
    UserBooleanSettings user;
    const auto view = [&user](DBCC *db, bool showLocal) {
        FakeSelector selector(Installed);
        FakeSearch search;
        DatabaseBooleanSettings ticks(*db);
        // The ticks go to the database's settings and the local-documents choice to the user's.
        DataSourceChoice choice(DataSourceChoice::QuerySection(), selector, search, ticks, user,
                                FoodSelectionDefaultsOf(db->DBClass()));
        choice.Restore();
        // Read before the change below, so the result tells what was restored and not what this
        // call sets.
        const bool wasShown = choice.LocalDocumentsShown();
        if (showLocal)
            choice.ShowLocalDocuments(true);
        return std::make_pair(wasShown, selector.TickedIds());
    };
    EXPECT_EQ(view(kitchen, true), std::make_pair(false, QVector<int32_t>{11}));
    // The clinic never had local documents switched on, yet it shows them because the kitchen's
    // call stored that for the user. Its ticks are still its own, 30 and not 11.
    EXPECT_EQ(view(clinic, false), std::make_pair(true, QVector<int32_t>{30}));
    // The setting is kept the other way round: false for excluding means the local documents are
    // shown.
    EXPECT_FALSE(Win32API::ReadSettingBool(QStringLiteral("Query"), QStringLiteral("FLSearchExclLocal"), true));
    EXPECT_TRUE(kitchen->GetUserSettingBoolean(QStringLiteral("Query\\DSList"), QStringLiteral("11"), false));
    // An installed source without a tick is stored as false, so the fallback true is not returned.
    EXPECT_FALSE(clinic->GetUserSettingBoolean(QStringLiteral("Query\\DSList"), QStringLiteral("11"), true));
}

TEST_F(ChoiceOverDatabases, NoSessionGivesNoDefaults)
{
    // A null session gives an empty function, which tests as false and must not be called.
    EXPECT_FALSE(FoodSelectionDefaultsOf(nullptr));
    DBCC *kitchen = openDatabase(QStringLiteral("Kitchen.CXB"), {30, 11});
    const auto defaults = FoodSelectionDefaultsOf(kitchen->DBClass());
    ASSERT_TRUE(defaults);
    QVector<int32_t> ids = defaults();
    ASSERT_FALSE(ids.isEmpty());
    // The list starts with -1, ahead of the database's ids. pick() does not show it because -1 is
    // not one of the selector's rows.
    EXPECT_EQ(ids.first(), -1);
    ids.removeFirst();
    // Sorted before comparing, so the test does not depend on the order in which the database
    // returns its rows.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QVector<int32_t>{11, 30}));
}

TEST_F(ChoiceOverDatabases, TheOfferRulesReadThePublishIdAndTheEdition)
{
    CommonTest::RunAs cibolux(QStringLiteral("cibolux"));
    DBCC *plain = openDatabase(QStringLiteral("Plain.CXB"), {});
    // The country is passed in by the caller and comes back unchanged in the rules; a database
    // without a publish id gives an empty string.
    DataSourceOfferRules rules = DataSourceOfferRulesFor(plain->DBClass(), -1);
    EXPECT_EQ(rules.publishId, QString());
    EXPECT_FALSE(rules.isQpkEditionDatabase);
    EXPECT_TRUE(rules.isCibolux);
    EXPECT_EQ(rules.country, -1);

    DBCC *published = openDatabase(QStringLiteral("Published.CXB"), {});
    // Set as a number but read back from the rules as the text "2050".
    published->DBClass()->setPublishID(Variant(int32_t(2050)));
    published->DBClass()->setDatabaseApplicationEdition(2);
    // Confirms that the edition set above took effect before the rules built from it are checked.
    ASSERT_TRUE(MainModule::IsQPKEditionDatabase(published->DBClass()));
    rules = DataSourceOfferRulesFor(published->DBClass(), 61);
    EXPECT_EQ(rules.publishId, QStringLiteral("2050"));
    EXPECT_TRUE(rules.isQpkEditionDatabase);
    // The database's own publish id, 2050, is not offered as a source, while 2051 with the same
    // other arguments is.
    EXPECT_FALSE(DataSourceIsOffered(2050, -1, rules));
    EXPECT_TRUE(DataSourceIsOffered(2051, -1, rules));
    EXPECT_FALSE(DataSourceIsOffered(13, 61, rules));
}

} // namespace
} // namespace TheChoiceIsKeptInEachDatabaseTest
