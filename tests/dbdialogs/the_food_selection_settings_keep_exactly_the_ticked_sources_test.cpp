// The food-selection settings: a save leaves one row per ticked data source
// and none else, every template's restriction follows its tick, the stored
// country filter falls back to the user's own code, and a data source's
// details read as the page shows them.
#include "tests/document/DocumentDatabase.h"
#include "tests/session/FoodNamesTestSupport.h"

#include "dbdialogs/FoodSelections.h"

using namespace DocumentTest;

namespace {

// Stored rows are set up with plain SQL in an SQLite database, the FoodSelections functions run on
// a session opened on it, and the outcome is read back by query or from the session. Both save
// functions are called between BeginWriteTrans and CommitTrans. The country and details tests need
// no database, as they check plain conversions from values to text and back.
constexpr int32_t kSelFood = 11;
constexpr int32_t kSelRecipe = 12;

class FoodSelectionSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Everything after this needs the database. A fatal failure in SetUp makes GoogleTest skip
        // the test body, but TearDown still runs.
        ASSERT_TRUE(database.Make(Engine::Sqlite));
        // Being a template here means being a document in the templates folder, so two plain
        // inserts are enough.
        for (const auto &[id, name] : {std::pair{kSelFood, "Food"}, std::pair{kSelRecipe, "Recipe"}})
            database.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType) VALUES (?, ?, ?, 1)"),
                             {id, QString::fromLatin1(name), ProgramDatabase::TemplatesFolderId});
        server->Add(3, QStringLiteral("Garden"), QStringLiteral("GRD"), {});
        // The apostrophe would end a quoted SQL string early, so this name comes back whole only
        // if the save passes or escapes it properly.
        server->Add(8, QStringLiteral("Bakery's own"), QStringLiteral("BKO"), {});
        server->Add(9, QStringLiteral("Dairy"), QStringLiteral("DRY"), {});
    }
    void TearDown() override
    {
        // The session may be missing or have no open database, for instance when SetUp failed, so
        // both are checked before closing.
        if (auto s = database.Session(); s && s->DB())
            s->CloseDB();
    }
    // Each row becomes one string such as "3|Garden", sorted by id, so the order in which rows
    // were inserted does not show here.
    QStringList rows()
    {
        return database.Column(QStringLiteral("SELECT DSId & '|' & DSName AS R FROM SelectFromDataSources ORDER BY DSId"),
                               QStringLiteral("R"));
    }
    // The order of the ids matters: it is the order in which the selection is later read back.
    void save(const QVector<int32_t> &ticked)
    {
        DBClass &session = database.Open();
        session.BeginWriteTrans();
        FoodSelections::SaveDataSources(session, ticked);
        session.CommitTrans();
    }

    DocumentDatabase database;
    FoodNamesTest::InstalledServer server;
};

TEST_F(FoodSelectionSettings, ASaveLeavesOneRowPerTickedSourceAndTheSessionOffersThem)
{
    // Source 9 is installed but not in the new choice, so its row must go.
    database.Execute(QStringLiteral("INSERT INTO SelectFromDataSources (DSId, DSName, IsSelected) VALUES (9, 'Dairy', True)"));
    save({8, 3});
    // Rows in the list's order; the names as installed now.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("3|Garden"), QStringLiteral("8|Bakery's own")}));
    database.Open();
    QVector<int32_t> offered;
    database.Session()->FoodSelectionDSIds(offered);
    // The offered list begins with -1, followed by the ticked ids as they were passed to save: 8
    // before 3, although rows() sorts them the other way round.
    EXPECT_EQ(offered, (QVector<int32_t>{-1, 8, 3}));
    EXPECT_EQ(FoodSelections::SelectedDataSources(*database.Session()), (QVector<int32_t>{8, 3}));
}

TEST_F(FoodSelectionSettings, NothingTickedEmptiesTheTable)
{
    database.Execute(QStringLiteral("INSERT INTO SelectFromDataSources (DSId, DSName, IsSelected) VALUES (9, 'Dairy', True)"));
    save({});
    EXPECT_TRUE(rows().isEmpty());
}

// Databases differ in how they store true, so -1 and 1 both count. The row of 9 exists but is
// marked 0, so having a row is not enough to be selected.
TEST_F(FoodSelectionSettings, AnyNonZeroMarkCountsAsSelected)
{
    database.Execute(QStringLiteral("INSERT INTO SelectFromDataSources (DSId, DSName, IsSelected) VALUES (3, 'a', -1)"));
    database.Execute(QStringLiteral("INSERT INTO SelectFromDataSources (DSId, DSName, IsSelected) VALUES (8, 'b', 1)"));
    database.Execute(QStringLiteral("INSERT INTO SelectFromDataSources (DSId, DSName, IsSelected) VALUES (9, 'c', 0)"));
    const QVector<int32_t> selected = FoodSelections::SelectedDataSources(database.Open());
    EXPECT_EQ(selected, (QVector<int32_t>{3, 8}));
}

TEST_F(FoodSelectionSettings, EveryTemplateFollowsItsTick)
{
    const struct {
        // The rounds run on one database, each overwriting the last. Food goes from restricted to
        // allowed in the second round, Recipe in the third, so one template's tick is seen not to
        // change the other's.
        bool food, recipe;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto &c : cases) {
        DBClass &session = database.Open();
        session.BeginWriteTrans();
        FoodSelections::SaveTemplateTicks(session, {{kSelFood, c.food}, {kSelRecipe, c.recipe}});
        session.CommitTrans();
        // Asked of the session that has just saved, without opening it again, so its answers must
        // already follow the new ticks.
        EXPECT_EQ(session.AllowFoodSelectionsFromDataSourcesFor(kSelFood), c.food);
        EXPECT_EQ(session.AllowFoodSelectionsFromDataSourcesFor(kSelRecipe), c.recipe);
        const QString stored = database
                                   .Column(QStringLiteral("SELECT DoNotAllowFoodSelectionsFromDatasources AS F FROM "
                                                          "Documents WHERE ID=%1")
                                               .arg(kSelFood),
                                           QStringLiteral("F"))
                                   .value(0);
        // The column holds the opposite of the tick: a ticked Food must be stored as not set. Not
        // set may read as "0" or "false" in any case, and any other text counts as set.
        EXPECT_EQ(stored != QLatin1String("0") && stored.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0,
                  !c.food)
            << stored.toStdString();
    }
}

TEST(FoodSelectionCountry, TheStoredFilterFallsBackToTheUsersOwnCode)
{
    const struct {
        const char *stored;
        int32_t user;
        // Text that is no number, blank or empty gives the user's code, even when that code is 0.
        // A number wins over it, including -1, so "44" with user 61 gives 44.
        int32_t filter;
    } cases[] = {{"", 61, 61}, {"x", 61, 61}, {" ", 44, 44}, {"-1", 61, -1}, {"44", 61, 44}, {"", 0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(FoodSelections::CountryFromSetting(QString::fromLatin1(c.stored), c.user), c.filter) << c.stored;
}

// Because the own code is stored as empty, the setting follows the user: saved under 61 and read
// under another code, it gives that other code. The loop checks that each filter survives the way
// there and back for the same user.
TEST(FoodSelectionCountry, TheUsersOwnCodeIsStoredAsEmpty)
{
    EXPECT_EQ(FoodSelections::CountrySettingFor(61, 61), QString());
    EXPECT_EQ(FoodSelections::CountrySettingFor(-1, 61), QStringLiteral("-1"));
    EXPECT_EQ(FoodSelections::CountrySettingFor(44, 61), QStringLiteral("44"));
    for (const int32_t filter : {-1, 44, 61})
        EXPECT_EQ(FoodSelections::CountryFromSetting(FoodSelections::CountrySettingFor(filter, 61), 61), filter);
}

TEST(FoodSelectionDetails, ADataSourceShowsNameIdRevisionDateAndDescription)
{
    // A fixed locale keeps the expected date text the same on every machine.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct {
        QDate released;
        const char *description;
        QString text;
    } cases[] = {
        {QDate(2021, 3, 4), "Raw and cooked.",
         QStringLiteral("Garden\r\nID: 3  Rev: 7\r\nLast published: ") + english.toString(QDate(2021, 3, 4), QLocale::LongFormat) +
             QStringLiteral("\r\n\r\nRaw and cooked.")},
        {QDate(1990, 1, 1), "", QStringLiteral("Garden\r\nID: 3  Rev: 7")},
        {QDate(), "Raw.", QStringLiteral("Garden\r\nID: 3  Rev: 7\r\n\r\nRaw.")},
    };
    for (const auto &c : cases) {
        FoodSelections::DataSourceDetails details{QStringLiteral("Garden"), 3, 7, c.released,
                                                  QString::fromLatin1(c.description)};
        EXPECT_EQ(FoodSelections::DetailsText(details, english), c.text);
    }
}

} // namespace
