// The catering run over a program database and outside files made by code: the
// linked documents it makes and updates, Cancel, the templates, the messages,
// and a genuine Access file that is not a catering database.
#include "tests/links/LinkFixtures.h"

#include "links/CateringSynchronisation.h"
#include "links/LinkAppClass.h"

#include "data/access/Workspace.h"

#include <QCryptographicHash>
#include <QDateTime>

namespace {

using namespace LinkTest;

const QString kNewIngredientsMessage =
    QStringLiteral("New Ingredients have been added: to map each new ingredient to an appropriate food, from the "
                   "Tools menu click Map Ingredient to Foods.");

QDateTime cateringStamp(int day, int hour = 10)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, 30));
}

// Takes the stamp through DateValue and Variant, so that the expected text has the form in which a
// date column is read back and does not fix a date format of its own.
QString cateringStampText(const QDateTime &stamp)
{
    return Variant(DateValue::FromDateTime(stamp)).ToString();
}

// Holds one program database and one outside file with three ingredients and a recipe that uses
// them. Run may be called several times in a test: the databases keep what the earlier runs wrote,
// while the host's record is replaced, so each test sees the messages of its latest run.
class CateringRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each ingredient covers a case of its own: Flour has a code, a unit and a weight, Sugar a
        // code of blanks and a unit without a weight, Salt neither code nor unit. The blanks
        // around the names must not reach the documents.
        kh.AddIngredients({
            {25, QStringLiteral("Flour "), QStringLiteral("F1"), cateringStamp(1), QStringLiteral("kg"), Variant(0.25)},
            {26, QStringLiteral(" Sugar"), QStringLiteral("  "), cateringStamp(2), QStringLiteral("cup"), Variant::Null()},
            {27, QStringLiteral("Salt"), {}, cateringStamp(3), {}, Variant::Null()},
        });
        // The recipe has the same number as Flour. Ingredient documents get 1000000 added and
        // recipes keep their number, so the two become 1000025 and 25 and do not meet.
        kh.AddRecipes({{25, QStringLiteral("Damper"), QStringLiteral("D"), cateringStamp(4), Variant(8.0)}});
        // Each row is recipe, position, ingredient and quantity. The positions are out of order,
        // so food rows written in table order would show.
        kh.AddRecipeItems({
            {25, 3, 27, Variant(0.01)},
            {25, 1, 25, Variant(2.0)},
            {25, 2, 26, Variant(0.5)},
            {25, 4, 99, Variant(1.0)}, // an ingredient the outside file does not hold
        });
    }

    // Without a host of the caller's, the run gets a fresh one that is then copied into the
    // member. With one, the member keeps its earlier record and the test must read the host it
    // passed.
    void Run(bool updateAll = false, RecordingRunHost *with = nullptr)
    {
        RecordingRunHost own;
        RecordingRunHost &h = with ? *with : own;
        CateringSynchronisation::SynchKHOrCW(db.Session(), h, kh.Path(), updateAll, updated);
        if (!with)
            host = own;
    }

    QStringList rows(const QString &sql) { return db.Rows(sql); }

    // Must stay declared before the outside file, whose initialiser calls it: members are built in
    // the order of their declaration.
    LinkDatabase db;
    KitchenHandFile kh = db.KitchenHand();
    RecordingRunHost host;
    bool updated = false;
};

TEST_F(CateringRun, NewIngredientsAndRecipesBecomeLinkedDocuments)
{
    Run();
    EXPECT_TRUE(updated);
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(host.information, QStringList{kNewIngredientsMessage});
    EXPECT_EQ(host.informationTitles, QStringList{QString()});
    EXPECT_EQ(host.tasks, QStringLiteral("Connecting|Updating Ingredients|Updating Recipes"));
    EXPECT_EQ(host.currentTask, 2);
    EXPECT_FALSE(host.shown);

    const int32_t ingredients = db.Session().FolderIdFromName(QStringLiteral("Ingredients"));
    const int32_t recipes = db.Session().FolderIdFromName(QStringLiteral("Recipes"));
    ASSERT_GT(ingredients, 0);
    ASSERT_GT(recipes, 0);
    // Each ingredient ends with the stamp itself: made a day before it, then
    // completed by the update step of the same run.
    const struct {
        int32_t id;
        QString name;
        QDateTime stamp;
    } ingredientCases[] = {
        {1000025, QStringLiteral("Flour (F1)"), cateringStamp(1)},
        {1000026, QStringLiteral("Sugar"), cateringStamp(2)},
        {1000027, QStringLiteral("Salt"), cateringStamp(3)},
    };
    for (const auto &c : ingredientCases) {
        const QString expected = QStringList{c.name,
                                             QString::number(ingredients),
                                             QString::number(kFolder16IngredientTemplateId),
                                             QStringLiteral("** EXTERNALLY LINKED ITEM **"),
                                             QStringLiteral("1"),
                                             QString(),
                                             QString(),
                                             cateringStampText(c.stamp)}
                                     .join(QLatin1Char('|'));
        EXPECT_EQ(rows(QStringLiteral("SELECT Name, FolderID, BasedOnTemplateID, Description, CalcMethod, MapTo, cobj, "
                                      "DateCreated FROM Documents WHERE ID = %1")
                           .arg(c.id)),
                  QStringList{expected})
            << c.id;
    }
    // The outside weight is multiplied by 1000: 0.25 becomes 250.
    EXPECT_EQ(rows(QStringLiteral("SELECT Measure, EPWeight FROM DocMeasures WHERE ID = 1000025")),
              QStringList{QStringLiteral("*kg|250")});
    // Sugar has a unit but a Null weight, and still gets its measure row; the weight in it is left
    // open here.
    EXPECT_EQ(rows(QStringLiteral("SELECT Measure, EPWeight FROM DocMeasures WHERE ID = 1000026")).size(), 1);
    EXPECT_TRUE(rows(QStringLiteral("SELECT Measure FROM DocMeasures WHERE ID = 1000027")).isEmpty())
        << "no measure description, no measure row";

    EXPECT_EQ(rows(QStringLiteral("SELECT Name, FolderID, BasedOnTemplateID, ServeValue, ServeType, DateCreated "
                                  "FROM Documents WHERE ID = 25")),
              QStringList{QStringLiteral("Damper (D)|%1|%2|8|NUMSERVES|%3")
                              .arg(recipes)
                              .arg(kFolder16RecipeTemplateId)
                              .arg(cateringStampText(cateringStamp(4)))});
    // Positions 1, 2 and 3 become SeqNo 0, 1 and 2. The quantity joins the amount, a star and the
    // ingredient's unit, as in 2 *kg; Salt has no unit and ends in the bare star. The names are
    // those of the documents, so Sugar has lost its leading blank.
    EXPECT_EQ(rows(QStringLiteral("SELECT SeqNo, FoodID, Qty, FoodName FROM DocFoods WHERE ID = 25 ORDER BY SeqNo")),
              (QStringList{QStringLiteral("0|1000025|2 *kg|Flour (F1)"), QStringLiteral("1|1000026|0.5 *cup|Sugar"),
                           QStringLiteral("2|1000027|0.01 *|Salt")}))
        << "rows by position; an item whose ingredient the file lacks is not joined";
}

TEST_F(CateringRun, ASecondRunWithoutChangesWritesNothingAndUpdateAllWritesEverything)
{
    Run();
    ASSERT_TRUE(updated);
    // The changed names are the probe: a document that the next run writes gets its outside name
    // back, one that it skips keeps this text.
    db.Execute(QStringLiteral("UPDATE Documents SET Name = 'renamed here' WHERE ID IN (1000025, 25)"));
    db.Close();

    Run();
    // The member is still true from the first run, so false here shows that the run resets the
    // flag itself.
    EXPECT_FALSE(updated);
    EXPECT_TRUE(host.information.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT Name FROM Documents WHERE ID IN (1000025, 25) ORDER BY ID")),
              (QStringList{QStringLiteral("renamed here"), QStringLiteral("renamed here")}));

    // A change outside is found by its stamp alone.
    kh.StampIngredient(25, cateringStamp(20));
    db.Close();
    Run();
    EXPECT_TRUE(updated);
    // Ordered by id, the recipe 25 comes first. It keeps the changed name although its ingredient
    // was written again: a new stamp on an ingredient does not mark the recipes that use it.
    EXPECT_EQ(rows(QStringLiteral("SELECT Name FROM Documents WHERE ID IN (1000025, 25) ORDER BY ID")),
              (QStringList{QStringLiteral("renamed here"), QStringLiteral("Flour (F1)")}));

    db.Close();
    // Update-all passes over the stamps, so the recipe, whose stamp has not moved, gets its
    // outside name back as well.
    Run(true);
    EXPECT_TRUE(updated);
    EXPECT_EQ(rows(QStringLiteral("SELECT Name FROM Documents WHERE ID IN (1000025, 25) ORDER BY ID")),
              (QStringList{QStringLiteral("Damper (D)"), QStringLiteral("Flour (F1)")}));
    EXPECT_TRUE(host.information.isEmpty()) << "nothing new";
}

TEST_F(CateringRun, RecipeRowsReplaceTheEarlierRowsAndKeepOtherMeasures)
{
    Run();
    db.Execute(QStringLiteral("INSERT INTO DocMeasures (ID, Measure, EPWeight) VALUES (1000025, 'bag', 12)"));
    // Leaves the Sugar row alone. It was written as SeqNo 1 before and must now be 0, which shows
    // that the rows are made anew and numbered from 0.
    kh.Execute(QStringLiteral("DELETE FROM R_RecipeItem WHERE C_Position <> 2"));
    // Changes the weight without the stamp, so an ordinary run would pass over it; this is why the
    // run below updates all. The *kg row must change to 500 and not be joined by a second one.
    kh.Execute(QStringLiteral("UPDATE R_Ingredient SET C_EPWt = 0.5"));
    db.Close();
    Run(true);
    EXPECT_EQ(rows(QStringLiteral("SELECT SeqNo, FoodID, Qty FROM DocFoods WHERE ID = 25")),
              QStringList{QStringLiteral("0|1000026|0.5 *cup")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Measure, EPWeight FROM DocMeasures WHERE ID = 1000025 ORDER BY Measure")),
              (QStringList{QStringLiteral("*kg|500"), QStringLiteral("bag|12")}));
}

// A host through which another user deletes a document while the run pumps.
class DeletingRunHost : public RecordingRunHost {
public:
    DeletingRunHost(DBClass &session, int atPump, int32_t docId) : session_(session), atPump_(atPump), docId_(docId) {}
    // The base runs first so that its count already includes this pump; pump numbers therefore
    // start at 1. The test for equality makes the deletion happen at that one pump and not at the
    // later ones.
    void DoEvents() override
    {
        RecordingRunHost::DoEvents();
        if (pumps == atPump_)
            session_.ExecuteSQL(QStringLiteral("DELETE FROM Documents WHERE ID = %1").arg(docId_));
    }

private:
    // Held by reference, so the session must stay open and alive for as long as this host is in
    // use.
    DBClass &session_;
    int atPump_;
    int32_t docId_;
};

TEST_F(CateringRun, AnItemWhoseIngredientHasNoDocumentKeepsTheOutsideName)
{
    // The second pump follows the new recipe, before the recipe's rows are written.
    DeletingRunHost h(db.Session(), 2, 1000026);
    Run(false, &h);
    EXPECT_TRUE(h.errors.isEmpty()) << h.errors.join(QLatin1Char('\n')).toStdString();
    // The row still points to 1000026, but without a document to take the name from it gets the
    // outside name as it stands, leading blank included. The other two show the document's name,
    // with the code where there is one.
    EXPECT_EQ(rows(QStringLiteral("SELECT FoodID, FoodName FROM DocFoods WHERE ID = 25 ORDER BY SeqNo")),
              (QStringList{QStringLiteral("1000025|Flour (F1)"), QStringLiteral("1000026| Sugar"),
                           QStringLiteral("1000027|Salt")}));
}

TEST_F(CateringRun, CancelInTheChangedIngredientsStepRollsBackTheNewDocuments)
{
    // Fifteen more make eighteen ingredients with the fixture's three, enough for the changed-rows
    // step to reach its tenth row. By then the step for new ingredients has made their documents,
    // which the cancel must take back.
    QVector<KHIngredient> more;
    for (int i = 0; i < 15; ++i)
        more.push_back({100 + i, QStringLiteral("Item %1").arg(i), {}, cateringStamp(5), QStringLiteral("g")});
    kh.AddIngredients(more);
    const QStringList before = rows(QStringLiteral("SELECT COUNT(*) FROM Documents"));
    const QStringList foldersBefore = rows(QStringLiteral("SELECT ID, Name FROM Folders ORDER BY ID"));
    // A folder the run makes goes with the rollback too.
    db.Execute(QStringLiteral("DELETE FROM Folders WHERE Name = 'Ingredients'"));
    const QStringList folders = rows(QStringLiteral("SELECT ID, Name FROM Folders ORDER BY ID"));
    // Makes sure that the template did have the folder. Otherwise the later comparison of folders
    // would not show that the run's own folder was rolled back.
    ASSERT_LT(folders.size(), foldersBefore.size());
    RecordingRunHost h;
    h.cancelAtPump = 2; // the first pump shows the window, the second is the tenth changed row
    Run(false, &h);
    EXPECT_TRUE(h.cancelled);
    EXPECT_TRUE(h.information.isEmpty()) << "no new-ingredients message after a rollback";
    EXPECT_TRUE(h.errors.isEmpty());
    EXPECT_EQ(h.currentTask, 1) << "the recipe task is never reached";
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM Documents")), before);
    EXPECT_TRUE(rows(QStringLiteral("SELECT ID FROM Documents WHERE ID >= 1000000 OR ID = 25")).isEmpty());
    EXPECT_TRUE(rows(QStringLiteral("SELECT ID FROM DocMeasures WHERE ID >= 1000000")).isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, Name FROM Folders ORDER BY ID")), folders);
    EXPECT_TRUE(updated) << "the changed flag survives a rollback";
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_FALSE(db.Session().TableExists(QStringLiteral("KHIngredient")));
}

// Each block has a database of its own, which ends with the block, so the second case sees nothing
// of the first.
TEST(CateringTemplates, TheIngredientTemplateFallsBackToRecipeAndNoneStopsTheRun)
{
    {
        LinkDatabase db(Templates::RecipeOnly);
        auto kh = db.KitchenHand();
        kh.AddIngredients({{25, QStringLiteral("Flour"), {}, cateringStamp(1)}});
        RecordingRunHost host;
        bool updated = false;
        CateringSynchronisation::SynchKHOrCW(db.Session(), host, kh.Path(), false, updated);
        EXPECT_TRUE(host.errors.isEmpty());
        EXPECT_EQ(db.Rows(QStringLiteral("SELECT BasedOnTemplateID FROM Documents WHERE ID = 1000025")),
                  QStringList{QString::number(kFolder16RecipeTemplateId)});
        EXPECT_EQ(host.information.size(), 1);
    }
    {
        LinkDatabase db(Templates::None);
        auto kh = db.KitchenHand();
        kh.AddIngredients({{25, QStringLiteral("Flour"), {}, cateringStamp(1)}});
        kh.AddRecipes({{25, QStringLiteral("Damper"), {}, cateringStamp(1), Variant(4.0)}});
        RecordingRunHost host;
        bool updated = true;
        CateringSynchronisation::SynchKHOrCW(db.Session(), host, kh.Path(), false, updated);
        // Both templates are missing, but one message is expected, the one for Ingredient. In the
        // case above, Recipe alone was enough for ingredients, so this message means that neither
        // was found.
        EXPECT_EQ(host.errors, QStringList{QStringLiteral("The Ingredient template does not exist. It will need to be "
                                                          "created before the data can be updated.")});
        EXPECT_TRUE(host.information.isEmpty());
        EXPECT_FALSE(updated);
        EXPECT_FALSE(host.shown) << "the message hides the window first";
        EXPECT_TRUE(db.Rows(QStringLiteral("SELECT ID FROM Documents WHERE ID IN (1000025, 25)")).isEmpty());
        EXPECT_FALSE(db.Session().TableExists(QStringLiteral("KHIngredient")));
    }
}

// A database made from the standard template has no folder 16: its
// templates folder holds the "Ingredient" and "Recipe" the run copies.
TEST(CateringTemplates, WithoutFolder16TheTemplatesFolderHoldsThem)
{
    LinkDatabase db;
    // The documents go before their folder, so that no template is left in a folder that does not
    // exist.
    db.Execute(QStringLiteral("DELETE FROM Documents WHERE FolderID = ?"), {Variant(kLinkTemplatesFolderId)});
    db.Execute(QStringLiteral("DELETE FROM Folders WHERE ID = ?"), {Variant(kLinkTemplatesFolderId)});
    auto kh = db.KitchenHand();
    kh.AddIngredients({{25, QStringLiteral("Flour"), {}, cateringStamp(1)}});
    kh.AddRecipes({{26, QStringLiteral("Damper"), {}, cateringStamp(1), Variant(4.0)}});
    EXPECT_EQ(CateringSynchronisation::MissingTemplateText(db.Session()), QString());
    RecordingRunHost host;
    bool updated = false;
    CateringSynchronisation::SynchKHOrCW(db.Session(), host, kh.Path(), false, updated);
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(updated);
    const int32_t templates = db.Session().TemplatesFolderID();
    // Ordered by id, the recipe 26 comes before the ingredient 1000025, so the Recipe template is
    // expected first.
    EXPECT_EQ(db.Rows(QStringLiteral("SELECT BasedOnTemplateID FROM Documents WHERE ID IN (1000025, 26) ORDER BY ID")),
              (QStringList{QString::number(db.TemplateId(QStringLiteral("Recipe"), templates)),
                           QString::number(db.TemplateId(QStringLiteral("Ingredient"), templates))}));
}

// A missing template is told once, as the run starts: nothing is attached or
// written, not even the ingredients that would have had their template.
TEST(CateringTemplates, AMissingTemplateIsToldOnceBeforeAnythingIsWritten)
{
    const QString noRecipe =
        QStringLiteral("The Recipe template does not exist. It will need to be created before the data can be updated.");
    const QString noIngredient = QStringLiteral(
        "The Ingredient template does not exist. It will need to be created before the data can be updated.");
    // There is no case for Ingredient missing alone, since Recipe then stands in for it. With
    // neither, the Ingredient message comes first and is the one told.
    const struct {
        const char *name;
        QStringList dropped;
        QString message;
    } cases[] = {
        {"no Recipe", {QStringLiteral("Recipe")}, noRecipe},
        {"neither", {QStringLiteral("Recipe"), QStringLiteral("Ingredient")}, noIngredient},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LinkDatabase db;
        for (const QString &name : c.dropped)
            db.DropTemplate(name);
        auto kh = db.KitchenHand();
        kh.AddIngredients({{25, QStringLiteral("Flour"), {}, cateringStamp(1)}});
        kh.AddRecipes({{26, QStringLiteral("Damper"), {}, cateringStamp(1), Variant(4.0)}});
        EXPECT_EQ(CateringSynchronisation::MissingTemplateText(db.Session()), c.message);
        EXPECT_FALSE(LinkAppClass().HasTemplates(&db.Session()));
        const QStringList folders = db.Rows(QStringLiteral("SELECT ID, Name FROM Folders ORDER BY ID"));
        RecordingRunHost host;
        bool updated = true;
        CateringSynchronisation::SynchKHOrCW(db.Session(), host, kh.Path(), false, updated);
        EXPECT_EQ(host.errors, QStringList{c.message});
        EXPECT_FALSE(updated);
        EXPECT_EQ(host.starts, 0) << "no window, no task list";
        EXPECT_TRUE(db.Rows(QStringLiteral("SELECT ID FROM Documents WHERE ID IN (1000025, 26)")).isEmpty());
        EXPECT_EQ(db.Rows(QStringLiteral("SELECT ID, Name FROM Folders ORDER BY ID")), folders);
        EXPECT_FALSE(db.Session().TableExists(QStringLiteral("KHIngredient")));
    }
    // The counter-check: with the templates in place HasTemplates gives true, so the false above
    // comes from the dropped ones.
    LinkDatabase ready;
    auto kh = ready.KitchenHand();
    EXPECT_TRUE(LinkAppClass().HasTemplates(&ready.Session()));
}

TEST(CateringNames, FormatNameTrimsAndAddsTheCode)
{
    // A code of blanks counts as none and adds no brackets. An empty name still gets the blank and
    // the brackets, giving " (F1)". Blanks inside a name stay: trimming touches the ends alone.
    const struct {
        const char *name;
        const char *code;
        const char *expected;
    } cases[] = {
        {"Flour ", "F1", "Flour (F1)"},  {" Flour", " F1 ", "Flour (F1)"}, {"Flour", "", "Flour"},
        {"Flour", "   ", "Flour"},        {"", "F1", " (F1)"},             {"Two  words ", "x", "Two  words (x)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CateringSynchronisation::FormatName(QString::fromUtf8(c.name), QString::fromUtf8(c.code)),
                  QString::fromUtf8(c.expected))
            << c.name << "/" << c.code;
}

TEST(CateringWare, EveryRunUpdatesEveryLinkedRecordAndRecipesKeepTheTemplatesServes)
{
    LinkDatabase db;
    auto cw = db.CaterWare();
    // These records carry no change stamp, unlike the KitchenHand ones, so there is nothing by
    // which a run could pass over an unchanged record.
    cw.AddIngredients({{7, QStringLiteral("Butter"), QStringLiteral("kg"), QStringLiteral("B1")},
                       {8, QStringLiteral("Milk"), QStringLiteral("L"), QStringLiteral("M1")}});
    cw.AddRecipes({{40, QStringLiteral("White sauce")}});
    // The items name the recipe by its name and the ingredient by its code. M1 leads to ingredient
    // 8 and so to document 1000008, with its unit: 0.5 *L.
    cw.AddRecipeItems({{QStringLiteral("White sauce"), QStringLiteral("M1"), Variant(0.5)},
                       {QStringLiteral("White sauce"), QStringLiteral("B1"), Variant(0.05)}});
    // The outside recipe has no number of serves, so the document must keep the value copied from
    // its template. It is read from the database to keep the test free of the template's actual
    // figure.
    const QString templateServes =
        db.Rows(QStringLiteral("SELECT ServeValue FROM Documents WHERE ID = %1").arg(kFolder16RecipeTemplateId)).value(0);
    for (int run = 0; run < 2; ++run) {
        if (run == 1) {
            // Renames both documents before the second run. That run is not an update-all, yet
            // both outside names must return.
            db.Execute(QStringLiteral("UPDATE Documents SET Name = 'x' WHERE ID IN (1000007, 40)"));
            db.Close();
        }
        RecordingRunHost host;
        bool updated = false;
        CateringSynchronisation::SynchKHOrCW(db.Session(), host, cw.Path(), false, updated);
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(updated) << run;
        EXPECT_EQ(host.information.size(), run == 0 ? 1 : 0);
        EXPECT_EQ(db.Rows(QStringLiteral("SELECT Name FROM Documents WHERE ID IN (1000007, 40) ORDER BY ID")),
                  (QStringList{QStringLiteral("White sauce"), QStringLiteral("Butter")}))
            << run;
        EXPECT_EQ(db.Rows(QStringLiteral("SELECT ServeValue, ServeType FROM Documents WHERE ID = 40")),
                  QStringList{templateServes + QStringLiteral("|NUMSERVES")});
        EXPECT_EQ(db.Rows(QStringLiteral("SELECT Measure FROM DocMeasures WHERE ID = 1000008")),
                  QStringList{QStringLiteral("*L")});
        EXPECT_EQ(db.Rows(QStringLiteral("SELECT FoodID, Qty FROM DocFoods WHERE ID = 40 ORDER BY FoodID")),
                  (QStringList{QStringLiteral("1000007|0.05 *kg"), QStringLiteral("1000008|0.5 *L")}));
    }
}

QByteArray cateringDigest(const QString &path)
{
    QFile f(path);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that gives one.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST(CateringErrors, AnAccessFileWithoutTheTablesEndsTheRunWithAMessage)
{
    LinkDatabase db;
    const QString path = db.Beside(QStringLiteral("KHDATA.MDB"));
    ASSERT_TRUE(QFile::copy(TestSupport::FixturesDir() + QStringLiteral("/access/nwind.mdb"), path));
    // QFile::copy takes over the permissions of its source. Made writable, the copy could be
    // changed by the run, so the equal digest at the end says something about the run and not
    // about a read-only file.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = cateringDigest(path);
    RecordingRunHost host;
    bool updated = true;
    CateringSynchronisation::SynchKHOrCW(db.Session(), host, path, false, updated);
    ASSERT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(host.errors[0].startsWith(QStringLiteral("Unable to synchronise with KitchenHand: "))) << host.errors[0].toStdString();
    // Something must follow the fixed opening: the text of the error itself, whose wording is left
    // open.
    EXPECT_GT(host.errors[0].size(), QStringLiteral("Unable to synchronise with KitchenHand: ").size());
    EXPECT_FALSE(updated);
    EXPECT_FALSE(host.shown);
    EXPECT_TRUE(host.information.isEmpty());
    for (const char *name : {"KHIngredient", "KHRecipe", "KHRecipeItem"})
        EXPECT_FALSE(db.Session().TableExists(QString::fromUtf8(name))) << name;
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_EQ(cateringDigest(path), before);
}

TEST(CateringErrors, AMissingColumnRollsBackOnlyTheFailingStage)
{
    LinkDatabase db;
    auto kh = db.KitchenHand();
    kh.AddIngredients({{25, QStringLiteral("Flour"), {}, cateringStamp(1)}});
    kh.AddRecipes({{25, QStringLiteral("Damper"), {}, cateringStamp(1), Variant(4.0)}});
    // The recipe stage reads this column and the ingredient stage does not, so the failure comes
    // after the ingredients are finished.
    kh.Execute(QStringLiteral("ALTER TABLE R_Recipe DROP COLUMN C_Portion"));
    RecordingRunHost host;
    bool updated = false;
    CateringSynchronisation::SynchKHOrCW(db.Session(), host, kh.Path(), false, updated);
    ASSERT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(host.errors[0].startsWith(QStringLiteral("Unable to synchronise with KitchenHand: ")));
    EXPECT_TRUE(updated) << "the ingredient stage had committed";
    // Flour's document stays and the recipe's is absent: each stage has a transaction of its own,
    // and an error in the second does not undo the first.
    EXPECT_EQ(db.Rows(QStringLiteral("SELECT ID FROM Documents WHERE ID IN (1000025, 25)")),
              QStringList{QStringLiteral("1000025")});
    EXPECT_TRUE(host.information.isEmpty()) << "the run did not end normally";
    EXPECT_FALSE(db.Session().TableExists(QStringLiteral("KHRecipe")));
    EXPECT_EQ(Workspace::Level(), 0);
}

} // namespace
