// A dish recorded with its ingredients under it in a recall record becomes a
// recipe document named after the dish and the record, filed in "Recipes":
// the record keeps the dish, now pointing at the recipe, and the recipe takes
// the ingredient rows of the dish's day and meal. Rows that are no dish, or no
// ingredient of one, stay where they are; a second run makes nothing new.
#include "RecallDatabase.h"

#include "common/diagnostics/DebugMod.h"

namespace InlineRecipesConversionTest {
namespace {

using namespace RecallTest;

// A recipe's name is the dish row's food name, a comma and the record's name in square brackets. A
// record added further down as "R 2048" gives "Lasagne,[R 2048]" by the same rule, so equal dishes
// of different records get different recipe names.
const QString kLasagneRecipe = QStringLiteral("Lasagne,[R 1024]");
const QString kCurryRecipe = QStringLiteral("Curry,[R 1024]");

// Builds a dish row with the quantity "1 serve" and leaves day and meal at the defaults of
// FoodRow. Rows that name neither day nor meal therefore count as the same day and meal as the
// dish, and a case has to set one of them to set a row apart.
FoodRow Dish(const QString &ql, const QString &food, const QString &name)
{
    return FoodRow{.ql = ql, .food = food, .name = name, .qty = QStringLiteral("1 serve")};
}

// One run of the conversion: the rows put into the record, the rows it must hold afterwards, and
// the recipes that must exist. An empty recipe list means that no document may be made at all.
struct ConversionCase {
    const char *name;
    QVector<FoodRow> rows;
    QStringList recordAfter; // "quick-list|food name" of the record's rows
    // Each recipe made, by name, with its rows.
    QList<QPair<QString, QStringList>> recipes;
};

// GoogleTest finds this overload through the namespace of its argument and uses it to show the
// parameter, so a failing case is reported by its name and not as raw bytes. It has to stay in the
// namespace of the type.
void PrintTo(const ConversionCase &c, std::ostream *os)
{
    *os << c.name;
}

// The dish takes the rows straight after it that begin with "- " or have no quick-list text, while
// day and meal match; the first other row ends the block. In the first case Pasta and Beef mince
// move and Apple stays. The recipe's rows lose the marker, "- Pasta" becoming "Pasta", whereas a
// row left in the record keeps it. A dish whose block is empty still gets a recipe, with no rows
// in it.
const ConversionCase kConversions[] = {
    {"the dish and its ingredient rows",
     {Dish("Lasagne", Lasagne, "Lasagne"), {.ql = "- Pasta", .food = Pasta, .name = "Pasta"},
      {.ql = "- Beef mince", .food = BeefMince, .name = "Beef mince"}, {.ql = "Apple", .food = Apple, .name = "Apple"}},
     {"Lasagne|" + kLasagneRecipe, "Apple|Apple"},
     {{kLasagneRecipe, {"Pasta|Pasta", "Beef mince|Beef mince"}}}},
    {"an ingredient row of another meal ends the block",
     {Dish("Lasagne", Lasagne, "Lasagne"), {.ql = "- Pasta", .food = Pasta, .name = "Pasta"},
      {.ql = "- Beef mince", .food = BeefMince, .name = "Beef mince", .meal = "lunch"}},
     {"Lasagne|" + kLasagneRecipe, "- Beef mince|Beef mince"},
     {{kLasagneRecipe, {"Pasta|Pasta"}}}},
    {"an ingredient row of another day ends the block",
     {Dish("Lasagne", Lasagne, "Lasagne"), {.ql = "- Pasta", .food = Pasta, .name = "Pasta", .day = "2"}},
     {"Lasagne|" + kLasagneRecipe, "- Pasta|Pasta"},
     {{kLasagneRecipe, {}}}},
    {"an empty quick-list row under the dish moves with the block",
     {Dish("Lasagne", Lasagne, "Lasagne"), {.ql = "", .food = Cheese, .name = "Cheese"},
      {.ql = "- Pasta", .food = Pasta, .name = "Pasta"}},
     {"Lasagne|" + kLasagneRecipe},
     {{kLasagneRecipe, {"|Cheese", "Pasta|Pasta"}}}},
    {"without quick-list texts the dish takes the rest of its meal",
     {Dish("", Lasagne, "Lasagne"), {.food = Cheese, .name = "Cheese"}, {.food = Apple, .name = "Apple"},
      {.food = Pasta, .name = "Pasta", .meal = "supper"}},
     {"|" + kLasagneRecipe, "|Pasta"},
     {{kLasagneRecipe, {"|Cheese", "|Apple"}}}},
    {"day and meal are compared without regard to case",
     {FoodRow{.ql = "Lasagne", .food = Lasagne, .name = "Lasagne", .day = "Monday", .meal = "Dinner"},
      {.ql = "- Pasta", .food = Pasta, .name = "Pasta", .day = "MONDAY", .meal = "dinner"}},
     {"Lasagne|" + kLasagneRecipe},
     {{kLasagneRecipe, {"Pasta|Pasta"}}}},
    {"two dishes each take their own rows",
     {Dish("Lasagne", Lasagne, "Lasagne"), {.ql = "- Pasta", .food = Pasta, .name = "Pasta"},
      Dish("Curry", Curry, "Curry"), {.ql = "- Beef mince", .food = BeefMince, .name = "Beef mince"}},
     {"Lasagne|" + kLasagneRecipe, "Curry|" + kCurryRecipe},
     {{kLasagneRecipe, {"Pasta|Pasta"}}, {kCurryRecipe, {"Beef mince|Beef mince"}}}},
    {"a dish whose food asks for no ingredients stays",
     {Dish("Apple", Apple, "Apple"), {.ql = "- Pasta", .food = Pasta, .name = "Pasta"}},
     {"Apple|Apple", "- Pasta|Pasta"},
     {}},
    {"a food of a data source not installed stays",
     {Dish("Korma", Korma, "Korma"), {.ql = "- Pasta", .food = Pasta, .name = "Pasta"}},
     {"Korma|Korma", "- Pasta|Pasta"},
     {}},
    {"a row without a data-source food is no dish",
     {Dish("Lasagne", "", "Lasagne"), {.ql = "- Pasta", .food = Pasta, .name = "Pasta"}},
     {"Lasagne|Lasagne", "- Pasta|Pasta"},
     {}},
    {"an indented marker makes an ingredient row, not a dish",
     {Dish("  - Lasagne", Lasagne, "Lasagne"), {.ql = "- Pasta", .food = Pasta, .name = "Pasta"}},
     {"  - Lasagne|Lasagne", "- Pasta|Pasta"},
     {}},
    {"a marker without its blank ends the block",
     {Dish("Lasagne", Lasagne, "Lasagne"), {.ql = "-Pasta", .food = Pasta, .name = "Pasta"}},
     {"Lasagne|" + kLasagneRecipe, "-Pasta|Pasta"},
     {{kLasagneRecipe, {}}}},
};

class InlineRecipeConversion : public RecallDatabase, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(InlineRecipeConversion, MovesTheDishesIngredientRowsIntoItsRecipe)
{
    const ConversionCase &c = GetParam();
    AddRows(kRecord, c.rows);
    Open();
    // Without this, boxes shown on opening would still be in the list and would fail the check at
    // the end that the conversion itself shows none.
    database.Boxes().shown.clear(); // what the open says of data sources not installed
    manager.ConvertAllInlineRecipesToStandardRecipes(2);
    EXPECT_EQ(Items(kRecord), c.recordAfter);
    QStringList made;
    for (const auto &[name, rows] : c.recipes) {
        const QList<int32_t> ids = DocumentsNamed(name);
        // The size is asserted, not just expected, because front() on an empty list is undefined.
        // It also catches a recipe made twice under one name.
        ASSERT_EQ(ids.size(), 1) << name.toStdString();
        EXPECT_EQ(Items(ids.front()), rows) << name.toStdString();
        made << name;
    }
    // The query below orders by name, while the table lists recipes in the order of their dishes.
    // With two dishes the table gives Lasagne before Curry, and sorting puts Curry first as the
    // query does.
    made.sort();
    // Leaves out the templates and the record, so what remains must be just the recipes of the
    // case. For the cases in which the dish stays, this is the check that no stray document was
    // made, since the loop above has nothing to look at.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Name FROM Documents WHERE FolderID<>%1 AND ID<>%2 ORDER BY Name")
                       .arg(ProgramDatabase::TemplatesFolderId)
                       .arg(kRecord)),
              made)
        << "no other document is made";
    EXPECT_TRUE(database.Boxes().shown.empty()) << database.Boxes().All().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Records, InlineRecipeConversion, ::testing::ValuesIn(kConversions));

// Shared by the tests that need the standard set of rows. The classes for the two engines and for
// the missing template derive from it too, so a change to its rows alters the expected counts and
// sequence numbers in all of them.
class InlineRecipes : public RecallDatabase {
protected:
    // Four rows: the dish, two ingredients and an Apple that ends the block. Time, frequency and
    // note are filled on some of them so that a test can tell which values the dish keeps and
    // which an ingredient loses when it moves.
    void AddLasagneRows()
    {
        AddRows(kRecord, {FoodRow{.ql = "Lasagne", .food = Lasagne, .name = "Lasagne", .qty = "1 serve",
                                  .time = "19:00", .note = "with salad"},
                          {.ql = "- Pasta", .food = Pasta, .name = "Pasta", .qty = "100 g", .time = "19:00",
                           .freq = "1", .note = "boiled"},
                          {.ql = "- Beef mince", .food = BeefMince, .name = "Beef mince", .qty = "80 g"},
                          {.ql = "Apple", .food = Apple, .name = "Apple", .qty = "1 whole"}});
    }
};

// The conversion's own queries and edits on each engine.
class InlineRecipesOnBothEngines : public InlineRecipes, public ::testing::WithParamInterface<DocumentTest::Engine> {
protected:
    // The base class asks this for the engine to use, so each test of the class runs once for each
    // parameter value.
    DocumentTest::Engine Engine() const override { return GetParam(); }
};

// The record's rows are numbered 2 to 5. The dish keeps 2 and Apple keeps 5, so the record is not
// renumbered when rows 3 and 4 leave it; those two arrive in the recipe as 4 and 5. The dish row's
// data source becomes empty and its FoodID becomes the id of the recipe document, while the
// ingredients keep data source 1001 and their own food ids.
TEST_P(InlineRecipesOnBothEngines, TheRecipeIsFiledInRecipesAndTheDishRowPointsAtIt)
{
    AddLasagneRows();
    Open();
    manager.ConvertAllInlineRecipesToStandardRecipes(2);
    const QList<int32_t> ids = DocumentsNamed(kLasagneRecipe);
    ASSERT_EQ(ids.size(), 1);
    const int32_t recipe = ids.front();
    // The 11 is the id of the "Recipe" template, the same document that the cases without a
    // template rename or move. The join on Folders checks the folder by its name, as its id is not
    // fixed when the conversion makes it.
    EXPECT_EQ(Rows(QStringLiteral("SELECT f.Name, d.BasedOnTemplateID, d.DocType FROM Documents AS d INNER JOIN "
                                  "Folders AS f ON d.FolderID = f.ID WHERE d.ID=%1")
                       .arg(recipe)),
              QStringList{QStringLiteral("Recipes|11|1")});
    // The dish keeps its place, day, meal, time, quantity and note; its food is the recipe.
    EXPECT_EQ(Rows(QStringLiteral("SELECT SeqNo, Day, Meal, [time], fooddsid, FoodID, FoodName, Qty, Freq, Note, "
                                  "Reserved5 FROM DocFoods WHERE Id=%1 ORDER BY SeqNo")
                       .arg(kRecord)),
              (QStringList{QStringLiteral("2|1|dinner|19:00||%1|Lasagne,[R 1024]|1 serve||with salad|Lasagne").arg(recipe),
                           QStringLiteral("5|1|dinner||1001|4|Apple|1 whole|||Apple")}));
    // The ingredients one place further on, without day, meal, time, frequency or marker.
    EXPECT_EQ(Rows(QStringLiteral("SELECT SeqNo, Day, Meal, [time], fooddsid, FoodID, FoodName, Qty, Freq, Note, "
                                  "Reserved5 FROM DocFoods WHERE Id=%1 ORDER BY SeqNo")
                       .arg(recipe)),
              (QStringList{QStringLiteral("4||||1001|2|Pasta|100 g||boiled|Pasta"),
                           QStringLiteral("5||||1001|3|Beef mince|80 g|||Beef mince")}));
    // The dish's quantity "1 serve" leaves the word "serve" as the name of the measure, with a
    // weight of 1.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Measure, EPWeight FROM DocMeasures WHERE Id=%1").arg(recipe)),
              QStringList{QStringLiteral("serve|1")});
}

// The recipe's name is stored in two places, in Documents and in the dish row's FoodName. The two
// must be equal to the last character, so the row has to take the name as stored and not build it
// a second time from the dish.
TEST_F(InlineRecipes, ADishRowNamesItsRecipeAsTheDocumentsTableHoldsIt)
{
    const QString longName = QStringLiteral("Lasagne with spinach, ricotta, mozzarella, parmesan and a tomato and "
                                            "basil sauce, home made");
    AddRows(kRecord, {FoodRow{.ql = "Lasagne", .food = Lasagne, .name = longName},
                      {.ql = "- Pasta", .food = Pasta, .name = "Pasta"}});
    Open();
    manager.ConvertAllInlineRecipesToStandardRecipes(2);
    // Joining on FoodID finds the recipe through the row that points at it, without knowing its
    // name. Only the dish row can match, because Pasta has moved to the recipe and the condition
    // on f.Id keeps to the record.
    const QStringList names = Rows(QStringLiteral("SELECT d.Name, f.FoodName FROM Documents AS d INNER JOIN DocFoods "
                                                  "AS f ON f.FoodID = d.ID WHERE f.Id=%1")
                                       .arg(kRecord));
    ASSERT_EQ(names.size(), 1);
    // The columns come joined by a vertical bar. The dish's name holds commas but no bar, so the
    // first section is the whole document name.
    const QString stored = names.front().section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(stored.size(), 100) << "cut to the name column's size";
    EXPECT_TRUE((longName + QStringLiteral(",[R 1024]")).startsWith(stored));
    EXPECT_EQ(names.front(), stored + QLatin1Char('|') + stored);
}

TEST_F(InlineRecipes, TheRecipesMeasureIsNamedFromTheDishsQuantity)
{
    // The measure is the quantity without its leading amount. "250g" gives "g" with no blank
    // needed, "1.5 large bowl" keeps both words, and "dk cup" gives "cup", so "dk" counts as an
    // amount. A bare "2" or an empty quantity leaves no name, and then no measure row is expected.
    const struct {
        const char *qty;
        const char *measure; // null: the recipe has no measure
    } cases[] = {{"1 serve", "serve"}, {"250g", "g"}, {"1.5 large bowl", "large bowl"}, {"dk cup", "cup"},
                 {"2", nullptr},       {"", nullptr}};
    // Every case goes into the same record, one dish after the other, each followed by an Apple
    // that stays behind. One run of the conversion then covers them all.
    for (const auto &c : cases)
        AddRows(kRecord, {FoodRow{.ql = "Lasagne", .food = Lasagne, .name = "Lasagne", .qty = c.qty},
                          {.ql = "Apple", .food = Apple, .name = "Apple"}});
    Open();
    manager.ConvertAllInlineRecipesToStandardRecipes(2);
    // The six recipes share one name, so a search by name could not tell them apart. The FoodID of
    // each dish row, read in the order of the rows, gives the recipe that belongs to the case of
    // the same index.
    const QStringList recipes =
        Rows(QStringLiteral("SELECT FoodID FROM DocFoods WHERE Id=%1 AND FoodName='%2' ORDER BY SeqNo")
                 .arg(kRecord)
                 .arg(kLasagneRecipe));
    // Guards the indexing below: with fewer recipes than cases, recipes[i] would run past the end
    // of the list.
    ASSERT_EQ(recipes.size(), qsizetype(std::size(cases))) << "every dish is converted";
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Rows(QStringLiteral("SELECT Measure, EPWeight FROM DocMeasures WHERE Id=%1").arg(recipes[i])),
                  cases[i].measure ? QStringList{QString::fromUtf8(cases[i].measure) + QStringLiteral("|1")}
                                   : QStringList{})
            << cases[i].qty;
}

TEST_F(InlineRecipes, AMeasureTheTemplateGivesStaysAsTheTemplateGivesIt)
{
    // The measure is put on the template itself, before any recipe is made from it. The dish's "1
    // serve" asks for the same name with a weight of 1, so the weight of 250 shows that the
    // template's row was kept and that no second "serve" was added.
    database.Execute(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight) VALUES (?, 'serve', 250)"),
                     {Variant(kRecipeTemplate)});
    AddLasagneRows();
    Open();
    manager.ConvertAllInlineRecipesToStandardRecipes(2);
    const QList<int32_t> ids = DocumentsNamed(kLasagneRecipe);
    ASSERT_EQ(ids.size(), 1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Measure, EPWeight FROM DocMeasures WHERE Id=%1").arg(ids.front())),
              QStringList{QStringLiteral("serve|250")});
    // Keeping the template's measure must not stop the two ingredient rows from moving.
    EXPECT_EQ(Items(ids.front()).size(), 2);
}

TEST_F(InlineRecipes, TheFolderRecipesIsMadeWhenMissing)
{
    AddLasagneRows();
    Open();
    manager.ConvertAllInlineRecipesToStandardRecipes(2);
    // Exactly one folder must come out of the run. Its id is chosen when it is made, so the test
    // reads it here and compares the document's FolderID with it below.
    const QStringList folders = Rows(QStringLiteral("SELECT ID FROM Folders WHERE Name='Recipes'"));
    ASSERT_EQ(folders.size(), 1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT FolderID FROM Documents WHERE Name='%1'").arg(kLasagneRecipe)), folders);
}

TEST_F(InlineRecipes, TheFolderRecipesIsUsedWhenThere)
{
    // The folder has to be there before the conversion looks for it; this call is all that differs
    // from the set-up of the test above.
    AddRecipesFolder();
    AddLasagneRows();
    Open();
    manager.ConvertAllInlineRecipesToStandardRecipes(2);
    // A single row with the known id proves two things at once: the folder was kept and no second
    // one of the same name was made beside it.
    EXPECT_EQ(Rows(QStringLiteral("SELECT ID FROM Folders WHERE Name='Recipes'")),
              QStringList{QString::number(kRecipesFolder)});
    EXPECT_EQ(Rows(QStringLiteral("SELECT FolderID FROM Documents WHERE Name='%1'").arg(kLasagneRecipe)),
              QStringList{QString::number(kRecipesFolder)});
}

TEST_F(InlineRecipes, ADishOfEachRecordIsNamedAfterItsRecordAndTheBlockEndsWithTheRecord)
{
    AddRecord(kSecondRecord, QStringLiteral("R 2048"));
    AddRows(kRecord, {FoodRow{.ql = "Lasagne", .food = Lasagne, .name = "Lasagne"}});
    // "- Pasta" comes first in the second record, straight after the first record's Lasagne in a
    // walk over all rows, and with the same day and meal. Only the change of record keeps it out
    // of that recipe. No dish stands before it in its own record, so it stays where it is.
    AddRows(kSecondRecord, {FoodRow{.ql = "- Pasta", .food = Pasta, .name = "Pasta"},
                            {.ql = "Lasagne", .food = Lasagne, .name = "Lasagne"},
                            {.ql = "- Beef mince", .food = BeefMince, .name = "Beef mince"}});
    Open();
    manager.ConvertAllInlineRecipesToStandardRecipes(2);
    EXPECT_EQ(Items(kRecord), QStringList{"Lasagne|" + kLasagneRecipe});
    EXPECT_EQ(Items(kSecondRecord), (QStringList{"- Pasta|Pasta", "Lasagne|Lasagne,[R 2048]"}));
    const QList<int32_t> first = DocumentsNamed(kLasagneRecipe);
    const QList<int32_t> second = DocumentsNamed(QStringLiteral("Lasagne,[R 2048]"));
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    // The first record ends with its dish, so its recipe is made without rows.
    EXPECT_TRUE(Items(first.front()).isEmpty());
    EXPECT_EQ(Items(second.front()), QStringList{"Beef mince|Beef mince"});
}

// After the first run the dish row points at a document and has no data-source food any more,
// which makes it no dish for the next run. That is what keeps a repeated run from wrapping a
// recipe in another recipe.
TEST_F(InlineRecipes, ASecondRunConvertsOnlyTheDishesAddedSince)
{
    AddLasagneRows();
    Open();
    manager.ConvertAllInlineRecipesToStandardRecipes(2);
    // Taken after the first run, so the comparison measures the second run alone.
    const QStringList afterFirst = Everything();
    manager.ConvertAllInlineRecipesToStandardRecipes(2);
    EXPECT_EQ(Everything(), afterFirst) << "nothing new, nothing made twice";

    // The new record is added while the session is open, so the third run has to read the rows
    // afresh and not rely on what an earlier run found.
    AddRecord(kSecondRecord, QStringLiteral("R 2048"));
    AddRows(kSecondRecord, {FoodRow{.ql = "Curry", .food = Curry, .name = "Curry"},
                            {.ql = "- Beef mince", .food = BeefMince, .name = "Beef mince"}});
    manager.ConvertAllInlineRecipesToStandardRecipes(2);
    EXPECT_EQ(DocumentsNamed(kLasagneRecipe).size(), 1);
    const QList<int32_t> curry = DocumentsNamed(QStringLiteral("Curry,[R 2048]"));
    ASSERT_EQ(curry.size(), 1);
    EXPECT_EQ(Items(curry.front()), QStringList{"Beef mince|Beef mince"});
    EXPECT_EQ(Items(kRecord), (QStringList{"Lasagne|" + kLasagneRecipe, "Apple|Apple"}));
}

// The two records hold 4 and 1 rows, 5 together. Both passes walk all of them, so the bar must end
// at 10, whether or not a row belongs to a dish.
TEST_F(InlineRecipes, TheProgressBarCountsEveryRowInBothPasses)
{
    AddLasagneRows();
    AddRecord(kSecondRecord, QStringLiteral("R 2048"));
    AddRows(kSecondRecord, {FoodRow{.ql = "Apple", .food = Apple, .name = "Apple"}});
    Open();
    CountingProgress progress;
    manager.ConvertAllInlineRecipesToStandardRecipes(2, &progress);
    // A list with one entry means that the range was set once, for both passes together, and not
    // again at the start of the second.
    EXPECT_EQ(progress.maxima, QList<int32_t>{10});
    EXPECT_EQ(progress.starts, 1);
    EXPECT_EQ(progress.increments, 10);
}

// A way to leave the database without a usable template: the statement is run on it before it is
// opened.
struct MissingTemplate {
    const char *name;
    const char *statement;
};

void PrintTo(const MissingTemplate &c, std::ostream *os)
{
    *os << c.name;
}

class WithoutTheRecipeTemplate : public InlineRecipes, public ::testing::WithParamInterface<MissingTemplate> {};

TEST_P(WithoutTheRecipeTemplate, NothingChangesAndTheUserIsTold)
{
    AddLasagneRows();
    // Run before Open, so the session never sees the template in its usual place.
    database.Execute(QString::fromUtf8(GetParam().statement));
    Open();
    // Taken after Open, so that anything written by opening the database is not held against the
    // conversion.
    const QStringList before = Everything();
    database.Boxes().shown.clear();
    CountingProgress progress;
    manager.ConvertAllInlineRecipesToStandardRecipes(2, &progress);
    EXPECT_EQ(Everything(), before);
    ASSERT_EQ(database.Boxes().shown.size(), 1u);
    EXPECT_EQ(SessionTest::Boxes::Flat(database.Boxes().shown[0].text),
              QStringLiteral("The database has no \"Recipe\" template in its templates folder, so no inline "
                             "recipes were converted."));
    // An empty list shows that the template is looked for before the bar is given its range.
    EXPECT_TRUE(progress.maxima.isEmpty()) << "no row is read";
}

// Template 11 first loses its name and then its folder. Both have to be right for the conversion
// to find it: a document called "Recipe" in folder 3 is not accepted.
INSTANTIATE_TEST_SUITE_P(
    Databases, WithoutTheRecipeTemplate,
    ::testing::Values(MissingTemplate{"no template of that name", "UPDATE Documents SET Name='Recipe card' WHERE ID=11"},
                      MissingTemplate{"a document of that name outside the templates folder",
                                      "UPDATE Documents SET FolderID=3 WHERE ID=11"}));

// Opens the template for the first dish only.
class FirstRecipeOnly : public InlineRecipesManager {
public:
    std::unique_ptr<DocumentClass> CreateDoc(int32_t templateId, DBClass &session) override
    {
        // The count goes up before it is compared, so call 1 gets a real document and each later
        // call gets null, as if the template could not be opened.
        return ++made == 1 ? InlineRecipesManager::CreateDoc(templateId, session) : nullptr;
    }
    int made = 0;
};

TEST_F(InlineRecipes, ATemplateThatCannotBeOpenedLeavesEverythingAsItWas)
{
    AddLasagneRows();
    // Adds a second dish behind the Apple. With Lasagne alone the template would be opened only
    // once and the failing call would never come.
    AddRows(kRecord, {FoodRow{.ql = "Curry", .food = Curry, .name = "Curry"}});
    DBClass &s = Open();
    const QStringList before = Everything();
    database.Boxes().shown.clear();
    // The override needs a manager of its own, which has to be given the open session through Init
    // before it can convert.
    FirstRecipeOnly failing;
    failing.Init(s);
    failing.ConvertAllInlineRecipesToStandardRecipes(2);
    // One call succeeded and one failed, so the failure came when the work had already begun. The
    // comparison below thus covers a run broken off halfway, not one that never started.
    EXPECT_EQ(failing.made, 2);
    EXPECT_EQ(Everything(), before) << "the first dish's recipe is not kept either";
    ASSERT_EQ(database.Boxes().shown.size(), 1u);
    EXPECT_EQ(SessionTest::Boxes::Flat(database.Boxes().shown[0].text),
              QStringLiteral("The \"Recipe\" template could not be opened, so no inline recipes were converted."));
}

// Gives a recipe with more food rows than a document can hold, which its save refuses.
class UnsavableRecipe : public InlineRecipesManager {
public:
    std::unique_ptr<DocumentClass> CreateDoc(int32_t templateId, DBClass &session) override
    {
        std::unique_ptr<DocumentClass> doc = InlineRecipesManager::CreateDoc(templateId, session);
        // The document may be null, in which case it is passed on unchanged. The oversized array
        // is set after the base class has built the document, so opening the template succeeds and
        // saving is the step that fails.
        if (doc)
            doc->setDataProperty(QStringLiteral("Foods"), Variant(VariantArray(VarType::Variant, 0, 40000)));
        return doc;
    }
};

TEST_F(InlineRecipes, ARecipeThatCannotBeSavedIsAFatalReportAndNothingIsKept)
{
    AddLasagneRows();
    DBClass &s = Open();
    const QStringList before = Everything();
    UnsavableRecipe unsavable;
    unsavable.Init(s);
    {
        // Collects the reports made while it is in scope, so the conversion and the checks on the
        // reports share this block.
        TestSupport::ExpectReports reports;
        unsavable.ConvertAllInlineRecipesToStandardRecipes(2);
        // This flag belongs to the whole process and not to the fixture. It is put back by hand so
        // that it does not carry over into the tests that follow.
        DebugMod::ReportingOrClosing = false;
        ASSERT_EQ(reports.Count(), 1);
        EXPECT_TRUE(reports.Signatures().front().contains(QStringLiteral("F-IRM.SaveRecipe")))
            << reports.Signatures().front().toStdString();
    }
    EXPECT_EQ(Everything(), before);
    // Besides the report, the user sees one message box about the failed save.
    EXPECT_EQ(database.Boxes().Count(QStringLiteral("Unable to save document.")), 1);
}

// Runs on both engines because undoing the first pass rests on the transactions of the database in
// use.
TEST_P(InlineRecipesOnBothEngines, AnErrorInTheSecondPassUndoesTheFirst)
{
    AddLasagneRows();
    Open();
    const QStringList before = Everything();
    CountingProgress progress;
    // The record has four rows, so counts 1 to 4 belong to the first pass.
    progress.throwAt = 5; // the first row of the second pass
    // The error must reach the caller after the work is undone; swallowing it would hide from the
    // caller that nothing was converted.
    EXPECT_THROW(manager.ConvertAllInlineRecipesToStandardRecipes(2, &progress), CxError);
    EXPECT_EQ(Everything(), before) << "no recipe, no folder, the dish row as it was";
    // A depth of 0 means that no transaction was left open by the throw. One left open would take
    // in whatever the session writes next.
    EXPECT_EQ(session().DB()->TransactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, InlineRecipesOnBothEngines,
                         ::testing::Values(DocumentTest::Engine::Sqlite, DocumentTest::Engine::Postgres),
                         DocumentTest::EngineParamName);

} // namespace
} // namespace InlineRecipesConversionTest
