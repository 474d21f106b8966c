// The update brings every food list table to the grid's rows: rows go from
// the bottom, or copies of the last row are added with their values
// renumbered; a second table of references follows the first, a table of
// other values is left alone, and references whose value went are mended.
#include "FoodListFixture.h"

#include "wordpublisher/FieldConversion.h"
#include "wordpublisher/FieldPlacement.h"
#include "wordpublisher/PublishedVariables.h"

#include "tests/common/PrintQString.h"
#include "tests/docx/PackageReader.h"

#include <gtest/gtest.h>

namespace FoodListUpdateTests {

using namespace FoodListFixture;
using namespace PublishedFile;

// Each test publishes a food list table, changes the grid or the document's tables, and runs an
// update. It then compares the names and texts of the table's controls with those the grid calls
// for. SetFoods changes only the grid, so the document still shows the old rows until the update
// fits its tables. The later tests call RepairRefFields directly, or UpdatePackage, which fits the
// tables and mends the references in one run.
QStringList FoodNames(int count)
{
    QStringList foods;
    for (int i = 1; i <= count; ++i)
        foods << QStringLiteral("Food %1").arg(i);
    return foods;
}

// Replaces the whole grid instead of adding to it, so a test can call it again to grow or shrink
// the list. The document is not touched until an update runs. A count of 0 leaves a grid with its
// heading row alone.
void SetFoods(PublishedList &file, int count)
{
    // The heading row stays at index 0, so grid row r is food r and matches the names FL_r_.
    // Without it, edits such as rows[3][12] below would reach the wrong food.
    file.source.items.rows = {FieldValueFakes::HeaderRow()};
    for (const QString &food : FoodNames(count))
        file.AddFood(food, QStringLiteral("100 g"));
}

// A recipe's table of Food, Quantity and Note with count food rows.
void RecipeWithTable(PublishedList &file, int count)
{
    file.RecipeOfTheSoup();
    SetFoods(file, count);
    ASSERT_TRUE(file.InsertAtEnd()) << ShownMessages().join(u'|').toStdString();
}

// The named values of the table's data rows: each row's names in order.
std::vector<QStringList> DataRowNames(const Docx::DocxPackage &package, int table)
{
    std::vector<QStringList> names;
    const ListRows rows = ListRowsOf(package, table);
    // Starts at 1 to pass over the heading row, so the first entry returned belongs to table row
    // 1.
    for (size_t r = 1; r < rows.size(); ++r) {
        // Added before the row's cells are read, so a row without named values still gives an
        // empty list and the later rows keep their places.
        names.emplace_back();
        for (const auto &[tag, text] : rows[r])
            names.back() << tag;
    }
    return names;
}

// Builds the names of rows 1 to count, with the columns 12, 13 and 16 that hold Food, Quantity and
// Note. For count 2 and the prefix "REF ", the first row is REF FL_1_12, REF FL_1_13, REF FL_1_16,
// as a table of references carries them.
std::vector<QStringList> ExpectedNames(int count, const QString &prefix = {})
{
    std::vector<QStringList> names;
    for (int r = 1; r <= count; ++r)
        names.push_back({prefix + QStringLiteral("FL_%1_12").arg(r), prefix + QStringLiteral("FL_%1_13").arg(r),
                         prefix + QStringLiteral("FL_%1_16").arg(r)});
    return names;
}

struct FitCase {
    const char *name;
    int before, after; // food rows
    // Counts the heading row too, and is never below 2, because a list without foods keeps one
    // data row. Three foods give 4, none gives 2.
    int rows;          // the table's rows after the update
};

class FittingATable : public testing::TestWithParam<FitCase> {};

TEST_P(FittingATable, LeavesOneDataRowPerFoodRowNumberedFromOne)
{
    const FitCase &c = GetParam();
    PublishedList file;
    RecipeWithTable(file, c.before);
    // The insertion follows the same rule as the update: with no foods the table still has its
    // heading and one data row, so max(0, 1) + 1 is 2.
    ASSERT_EQ(ListRowsOf(file.package, 0).size(), size_t(std::max(c.before, 1) + 1));
    SetFoods(file, c.after);
    file.Update();
    ASSERT_EQ(ListRowsOf(file.package, 0).size(), size_t(c.rows));
    // Takes the count from the table's rows, not from c.after. When three foods go to none, c.rows
    // is 2 and the one row left must still be named FL_1_, though the grid has no food for it.
    EXPECT_EQ(DataRowNames(file.package, 0), ExpectedNames(c.rows - 1));
    const std::vector<QStringList> texts = ListTableTexts(file.package, 0);
    // With no foods left this loop checks nothing, since the remaining row has no food's name to
    // show.
    for (int r = 1; r <= c.after; ++r)
        EXPECT_EQ(texts[size_t(r)].first(), QStringLiteral("Food %1 ").arg(r));
    EXPECT_EQ(ListRowTexts(file.package, 0, 0), QStringList({"Food ", "Quantity ", "Note "}));
}

// Covers removing rows (12 to 4), adding them (2 to 4), keeping the last data row when the foods
// run out, growing from a data row that held no food (2 to 201) and a table that already fits.
INSTANTIATE_TEST_SUITE_P(Grids, FittingATable,
                         testing::Values(FitCase{"TwelveRowsToThreeFoods", 11, 3, 4},
                                         FitCase{"OneFoodToThree", 1, 3, 4},
                                         FitCase{"ThreeFoodsToNone", 3, 0, 2},
                                         FitCase{"NoFoodToTwoHundred", 0, 200, 201},
                                         FitCase{"Unchanged", 2, 2, 3}),
                         [](const testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

TEST(UpdatingFoodLists, ShowsItsTextInTheUpdatesProgressAndOpensNoOtherWindow)
{
    PublishedList file;
    RecipeWithTable(file, 1);
    SetFoods(file, 4);
    // Drops whatever the insertion reported, so that only the update's own messages are compared.
    file.progress.told.clear();
    file.progress.shown = true; // the update's own window
    file.Update();
    // Going from one food to four adds three rows, one step each. There is no "show" or "close"
    // entry, because the window is already open and belongs to the update, which must find it
    // still shown afterwards.
    EXPECT_EQ(file.progress.told, QStringList({"text Updating Food Lists...", "step", "step", "step"}));
    EXPECT_TRUE(file.progress.shown);
}

TEST(UpdatingFoodLists, FitsASecondTableOfReferencesToTheFirstOnesValues)
{
    PublishedList file;
    RecipeWithTable(file, 2);
    Docx::TextPosition caret = file.package.Body().End();
    ASSERT_TRUE(file.Insert(caret));
    ASSERT_EQ(file.package.Body().Tables().size(), 2u);
    // The first table already holds the values FL_1_ and FL_2_, so the same list inserted again
    // holds references to them.
    EXPECT_EQ(DataRowNames(file.package, 1), ExpectedNames(2, QStringLiteral("REF ")));
    SetFoods(file, 4);
    // Must follow SetFoods, which replaces every row. Index 3 is the third food, and column 12 its
    // name, so the reference REF FL_3_12 has to show Pear.
    file.source.items.rows[3][12] = QStringLiteral("Pear");
    file.Update();
    EXPECT_EQ(DataRowNames(file.package, 0), ExpectedNames(4));
    EXPECT_EQ(DataRowNames(file.package, 1), ExpectedNames(4, QStringLiteral("REF ")));
    // The references show their values' texts.
    EXPECT_EQ(ListRowsOf(file.package, 1)[3][0], NamedCell(QStringLiteral("REF FL_3_12"), QStringLiteral("Pear")));
    // Shrinking must take the rows from both tables, or the second would keep references to values
    // that are gone.
    SetFoods(file, 1);
    file.Update();
    EXPECT_EQ(DataRowNames(file.package, 0), ExpectedNames(1));
    EXPECT_EQ(DataRowNames(file.package, 1), ExpectedNames(1, QStringLiteral("REF ")));
}

TEST(UpdatingFoodLists, LeavesATableWhoseFirstValueIsAnAnalysisOneAlone)
{
    PublishedList file;
    RecipeWithTable(file, 1);
    // An analysis table below the food list: its values are A_ ones.
    Docx::NewTable shape;
    shape.rows = 2;
    shape.columns = 1;
    const Docx::TableInsertion analysis = Docx::InsertTable(file.package, file.package.Body().End(), shape);
    ASSERT_EQ(analysis.table, 1);
    WorkingDocument document{file.package, file.values, false};
    const auto cells = file.package.Body().Tables()[1].firstParagraphs;
    // The A_ name in the first cell is what marks this table as another kind. The grid's three
    // foods would call for 4 rows, so the 2 rows found after the update show that it was not
    // fitted.
    InsertCellField(document, cells[0][0], QStringLiteral("A_N_111"));
    InsertCellField(document, cells[1][0], QStringLiteral("A_PER100G_111"));
    SetFoods(file, 3);
    file.Update();
    EXPECT_EQ(ListRowsOf(file.package, 0).size(), 4u);
    EXPECT_EQ(ListRowsOf(file.package, 1).size(), 2u);
    EXPECT_FALSE(file.Tables(document).IsFoodListTable(1));
    EXPECT_TRUE(file.Tables(document).IsFoodListTable(0));
}

TEST(UpdatingFoodLists, RenumbersALastRowWhoseNumberIsOff)
{
    PublishedList file;
    RecipeWithTable(file, 3);
    // The user deleted the second food row: the last row is still FL_3_.
    ASSERT_TRUE(Docx::DeleteTableRows(file.package, 0, 2, 1));
    SetFoods(file, 4);
    file.Update();
    // The rows left are FL_1_ and FL_3_, and two more are needed. Numbering on from the last row's
    // own name would give 4 and 5 and leave no 2, so the names have to come from each row's place.
    EXPECT_EQ(DataRowNames(file.package, 0), ExpectedNames(4));
}

TEST(UpdatingFoodLists, MakesFoodRowsOfAHeaderLeftAlone)
{
    PublishedList file;
    RecipeWithTable(file, 3);
    // The user deleted every food row: the header row is the pattern.
    ASSERT_TRUE(Docx::DeleteTableRows(file.package, 0, 1, 3));
    SetFoods(file, 2);
    file.Update();
    // The copies of the heading row must change their FLH_ names to FL_ ones with a row number,
    // while the heading itself keeps its own.
    EXPECT_EQ(DataRowNames(file.package, 0), ExpectedNames(2));
    EXPECT_EQ(ListRowTexts(file.package, 0, 2).first(), QStringLiteral("Food 2 "));
    // The header keeps its own names and texts.
    const ListRows rows = ListRowsOf(file.package, 0);
    EXPECT_EQ(rows[0], (std::vector<NamedCell>{{"FLH_12", "Food"}, {"FLH_13", "Quantity"}, {"FLH_16", "Note"}}));
}

TEST(UpdatingFoodLists, RaisesForATableWithNoFoodListRow)
{
    PublishedList file;
    RecipeWithTable(file, 1);
    WorkingDocument document{file.package, file.values, false};
    Docx::NewTable shape;
    const Docx::TableInsertion other = Docx::InsertTable(file.package, file.package.Body().End(), shape);
    ASSERT_EQ(other.table, 1);
    // The new table holds no named value, so it has no row to serve as a pattern. FitFoodListTable
    // raises an error for such a table instead of passing over it.
    EXPECT_THROW(file.Tables(document).FitFoodListTable(1), CxError);
}

struct RepairCase {
    const char *name;
    bool valueKnown;
    // The text the mended control must show: the value where it is known, otherwise a notice that
    // carries the value's name.
    QString text;
};

class AReferenceWhoseValueWentWithItsRow : public testing::TestWithParam<RepairCase> {};

TEST_P(AReferenceWhoseValueWentWithItsRow, BecomesTheValueAndABlank)
{
    const RepairCase &c = GetParam();
    PublishedList file;
    RecipeWithTable(file, 5);
    WorkingDocument document{file.package, file.values, false};
    InsertField(document, QStringLiteral("FL_5_12"), file.package.Body().End(), true, false);
    // The value stands in the table's fifth row, so the field inserted below the table is a
    // reference to it.
    ASSERT_EQ(file.package.Body().ControlsTagged(QStringLiteral("REF FL_5_12")).size(), 1u);
    SetFoods(file, 3);
    file.Update();
    // Three foods take away rows 4 and 5, and the value FL_5_12 with them. The reference outside
    // the table is now without its value, which is the state the repair needs.
    ASSERT_TRUE(file.package.Body().ControlsTagged(QStringLiteral("FL_5_12")).empty());
    // A fresh table of values, so the case alone decides whether FL_5_12 is known, whatever the
    // insertion and the update left in file.values.
    FieldValueTable values;
    if (c.valueKnown)
        values.SetFieldValue(QStringLiteral("FL_5_12"), QStringLiteral("Pear"));
    WorkingDocument repairing{file.package, values, false};
    // Returns the number of references turned into values. The control then carries the plain
    // name, without REF, and a blank follows it in the paragraph.
    EXPECT_EQ(RepairRefFields(repairing), 1);
    EXPECT_TRUE(file.package.Body().ControlsTagged(QStringLiteral("REF FL_5_12")).empty());
    ASSERT_EQ(file.package.Body().ControlsTagged(QStringLiteral("FL_5_12")).size(), 1u);
    EXPECT_EQ(file.package.Body().ControlsTagged(QStringLiteral("FL_5_12"))[0].text, c.text);
    EXPECT_EQ(file.package.Body().Paragraphs().back().text, c.text + QLatin1Char(' '));
}

INSTANTIATE_TEST_SUITE_P(Values, AReferenceWhoseValueWentWithItsRow,
                         testing::Values(RepairCase{"Known", true, QStringLiteral("Pear")},
                                         RepairCase{"Unknown", false, QStringLiteral("<Unavailable:FL_5_12>")}),
                         [](const testing::TestParamInfo<RepairCase> &info) { return std::string(info.param.name); });

TEST(RepairingReferences, WithEveryValueThereOnlyRefreshesTheirTexts)
{
    PublishedList file;
    RecipeWithTable(file, 2);
    WorkingDocument document{file.package, file.values, false};
    InsertField(document, QStringLiteral("FL_2_12"), file.package.Body().End(), true, false);
    const int64_t value = file.package.Body().ControlsTagged(QStringLiteral("FL_2_12"))[0].id;
    // Changes the value's control only, so the reference still shows the old text until the repair
    // copies the new one.
    file.package.Body().SetControlText(value, QStringLiteral("Pumpkin"));
    const std::size_t controls = file.package.Body().Controls().size();
    // Refreshing a text does not count as a repair. The result is 0 and the number of controls
    // stays the same, though the reference now shows Pumpkin.
    EXPECT_EQ(RepairRefFields(document), 0);
    EXPECT_EQ(file.package.Body().Controls().size(), controls);
    EXPECT_EQ(file.package.Body().ControlsTagged(QStringLiteral("REF FL_2_12"))[0].text, QStringLiteral("Pumpkin"));
}

TEST(TheUpdate, GrowsTheTableAndWritesAFileWhosePartsAllParse)
{
    PublishedList file;
    RecipeWithTable(file, 2);
    FakeEditor editor;
    editor.source = &file.source;
    editor.tablesProgress = &file.progress;
    SetFoods(file, 4);
    const UpdateResult result = UpdatePackage(file.package, editor, file.values);
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated) << ShownMessages().join(u'|').toStdString();
    EXPECT_EQ(DataRowNames(file.package, 0), ExpectedNames(4));
    EXPECT_EQ(ListRowTexts(file.package, 0, 4).first(), QStringLiteral("Food 4 ")) << "the new rows' values are written";
    for (const auto &[name, bytes] : PackageReader::Entries(file.package.Bytes())) {
        if (name.endsWith(QStringLiteral(".xml")) || name.endsWith(QStringLiteral(".rels"))) {
            // An empty string means that the part parsed. Each .xml and .rels entry of the written
            // file is checked, since the added rows must leave the whole package readable.
            EXPECT_EQ(PackageReader::XMLError(bytes), QString()) << name.toStdString();
        }
    }
}

TEST(TheUpdate, MendsTheReferencesToTheRowsItsTablesLost)
{
    PublishedList file;
    RecipeWithTable(file, 4);
    WorkingDocument document{file.package, file.values, false};
    InsertField(document, QStringLiteral("FL_4_12"), file.package.Body().End(), true, false);
    InsertField(document, QStringLiteral("FL_1_12"), file.package.Body().End(), true, false);
    FakeEditor editor;
    editor.source = &file.source;
    // Rows 3 and 4 go, so the reference to FL_4_12 loses its value while the one to FL_1_12 keeps
    // its own. The new name is set afterwards, because SetFoods would overwrite it.
    SetFoods(file, 2);
    file.source.items.rows[1][12] = QStringLiteral("Pumpkin");
    ASSERT_EQ(UpdatePackage(file.package, editor, file.values).outcome, UpdateOutcome::Updated)
        << ShownMessages().join(u'|').toStdString();
    const Docx::DocxBody &body = file.package.Body();
    EXPECT_EQ(DataRowNames(file.package, 0), ExpectedNames(2));
    EXPECT_TRUE(body.ControlsTagged(QStringLiteral("REF FL_4_12")).empty());
    ASSERT_EQ(body.ControlsTagged(QStringLiteral("FL_4_12")).size(), 1u);
    // The grid has no fourth food to take a text from, so the mended value shows the notice with
    // its name.
    EXPECT_EQ(body.ControlsTagged(QStringLiteral("FL_4_12"))[0].text, QStringLiteral("<Unavailable:FL_4_12>"));
    ASSERT_EQ(body.ControlsTagged(QStringLiteral("REF FL_1_12")).size(), 1u);
    EXPECT_EQ(body.ControlsTagged(QStringLiteral("REF FL_1_12"))[0].text, QStringLiteral("Pumpkin"))
        << "a reference to a row that stayed shows its value's new text";
}

TEST(TheUpdate, ThatIsRefusedFitsNoTable)
{
    PublishedList file;
    RecipeWithTable(file, 2);
    FakeEditor editor;
    editor.source = &file.source;
    editor.tablesProgress = &file.progress;
    editor.unsaved = true;
    // Together with the editor's unsaved state, this makes the update refuse the document.
    PackageVariables(file.package).SetDocVariable(IsUpdatedVariable, QStringLiteral("False"));
    SetFoods(file, 4);
    file.progress.told.clear();
    EXPECT_EQ(UpdatePackage(file.package, editor, file.values).outcome, UpdateOutcome::Refused);
    EXPECT_EQ(DataRowNames(file.package, 0), ExpectedNames(2));
    // No progress was told, so the refusal comes before any table is fitted, and the table keeps
    // its two rows although the grid now has four foods.
    EXPECT_TRUE(file.progress.told.isEmpty());
}

} // namespace FoodListUpdateTests
