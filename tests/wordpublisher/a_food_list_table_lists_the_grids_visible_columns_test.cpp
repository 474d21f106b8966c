// Inserting a food list table at the caret: one column for each visible
// column that receives values, a header row of FLH_ values and a row of FL_
// values for each food row, refused inside a table, and plain text in the
// Menuvo variant.
#include "FoodListFixture.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace FoodListInsertTests {

using namespace FoodListFixture;
using namespace PublishedFile;

// Each test fills a fake grid, hides columns by giving them a width of 0, inserts a table and
// reads its controls or cell texts back. ListTags and ListTextsOf split a row's named cells into
// names and texts, so that each can be compared alone. The refusal tests also check the message
// shown and that no table was added.
QStringList ListTags(const std::vector<NamedCell> &row)
{
    QStringList tags;
    for (const auto &[tag, text] : row)
        tags << tag;
    return tags;
}

QStringList ListTextsOf(const std::vector<NamedCell> &row)
{
    QStringList texts;
    for (const auto &[tag, text] : row)
        texts << text;
    return texts;
}

struct ColumnCase {
    const char *name;
    bool foodRecord;
    std::vector<int16_t> hidden; // grid columns 0 wide
    QStringList headings;
    // The heading cells' names, in the order of the headings. The part after "FLH_" is the grid
    // column, from which the names of the food rows are worked out.
    QStringList headerNames;
};

class FoodListColumns : public testing::TestWithParam<ColumnCase> {};

TEST_P(FoodListColumns, AreTheVisibleColumnsThatReceiveValuesInTheirOrder)
{
    const ColumnCase &c = GetParam();
    PublishedList file;
    if (c.foodRecord)
        FieldValueFakes::MakeFoodRecord(file.source);
    else
        FieldValueFakes::MakeRecipe(file.source);
    for (int16_t col : c.hidden)
        file.source.items.widths[col] = 0;
    ASSERT_TRUE(file.InsertAtEnd()) << ShownMessages().join(u'|').toStdString();
    const ListRows rows = ListRowsOf(file.package, 0);
    // Both counts include a heading row, so the table has one row for each row of the grid.
    ASSERT_EQ(rows.size(), size_t(file.source.items.rows.size()));
    EXPECT_EQ(ListTags(rows[0]), c.headerNames);
    EXPECT_EQ(ListTextsOf(rows[0]), c.headings);
    // mid(4) cuts "FLH_" from the heading's name: FLH_12 gives 12, so the cell in table row 2 must
    // be FL_2_12. A food row therefore has to use the same columns in the same order as the
    // heading.
    for (size_t r = 1; r < rows.size(); ++r)
        for (int i = 0; i < c.headerNames.size(); ++i)
            EXPECT_EQ(rows[r][size_t(i)].first,
                      QStringLiteral("FL_%1_%2").arg(r).arg(c.headerNames[i].mid(4)));
    // Every value is followed by a blank in its cell.
    EXPECT_EQ(ListRowTexts(file.package, 0, 0).first(), c.headings.first() + QLatin1Char(' '));
}

// The first two cases expect the same table, whether columns 9 and 15 are hidden or not. The
// recipes list no Day or Meal though neither is hidden here, so the kind of document takes part in
// the choice as well as the widths.
INSTANTIATE_TEST_SUITE_P(
    Grids, FoodListColumns,
    testing::Values(
        ColumnCase{"FoodRecord", true, {9, 15},
                   {"Day", "Meal", "Food", "Quantity", "Note"},
                   {"FLH_7", "FLH_8", "FLH_12", "FLH_13", "FLH_16"}},
        // Time and Freq are counted among the food list's columns but receive no values.
        ColumnCase{"FoodRecordWithTimeAndFreq", true, {}, {"Day", "Meal", "Food", "Quantity", "Note"},
                   {"FLH_7", "FLH_8", "FLH_12", "FLH_13", "FLH_16"}},
        ColumnCase{"Recipe", false, {9, 15}, {"Food", "Quantity", "Note"}, {"FLH_12", "FLH_13", "FLH_16"}},
        ColumnCase{"RecipeWithoutNote", false, {16}, {"Food", "Quantity"}, {"FLH_12", "FLH_13"}},
        ColumnCase{"FoodRecordWithoutMeal", true, {8, 13}, {"Day", "Food", "Note"}, {"FLH_7", "FLH_12", "FLH_16"}}),
    [](const testing::TestParamInfo<ColumnCase> &info) { return std::string(info.param.name); });

TEST(AFoodListTable, ShowsEveryFoodRowsTextsAndLeavesTheCaretAfterIt)
{
    PublishedList file;
    FieldValueFakes::MakeFoodRecord(file.source);
    file.source.items.widths[9] = 0;
    file.source.items.widths[15] = 0;
    Docx::TextPosition caret = file.package.Body().End();
    // Insert moves the caret it is given. It must end outside the table, in the document's last
    // paragraph, so that text typed next does not land in a cell.
    ASSERT_TRUE(file.Insert(caret));
    EXPECT_EQ(ListRowTexts(file.package, 0, 1),
              QStringList({"Day 1 ", "Breakfast ", "Toast ", "2 slices ", "  "}));
    // A day or meal that repeats the row above is left blank.
    EXPECT_EQ(ListRowTexts(file.package, 0, 2), QStringList({"  ", "  ", "Tea ", "1 cup ", "no sugar "}));
    EXPECT_EQ(ListRowTexts(file.package, 0, 3), QStringList({"  ", "Lunch ", "Apple ", "1 ", "  "}));
    EXPECT_FALSE(file.package.Body().IsInTableCell(caret));
    EXPECT_EQ(caret.paragraph, int(file.package.Body().Paragraphs().size()) - 1);
    EXPECT_EQ(Docx::ReadTable(file.package, 0)->styleId, Docx::ListTableStyle().styleId);
    EXPECT_TRUE(ShownMessages().isEmpty());
    // Growing from the two rows placed by hand shows the progress of the rows it adds.
    EXPECT_EQ(file.progress.told, QStringList({"show 2 Building table", "step", "step", "close"}));
}

TEST(AFoodListTable, OfAnEmptyGridHasItsHeaderAndOneDataRow)
{
    PublishedList file;
    file.RecipeOfTheSoup();
    ASSERT_TRUE(file.InsertAtEnd());
    const ListRows rows = ListRowsOf(file.package, 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(ListTags(rows[1]), QStringList({"FL_1_12", "FL_1_13", "FL_1_16"}));
    // The heading and the single data row are the two placed by hand. Nothing is left to add, so
    // no progress is shown.
    EXPECT_TRUE(file.progress.told.isEmpty());
}

TEST(AFoodListTable, IsNotCreatedWithinAnotherTable)
{
    PublishedList file;
    FieldValueFakes::MakeRecipe(file.source);
    ASSERT_TRUE(file.InsertAtEnd());
    // Taken before the refused insertion. Equal bytes afterwards show that the caret is checked
    // before anything is written to the package.
    const QByteArray before = file.package.Bytes();
    Docx::TextPosition caret{Docx::ReadTable(file.package, 0)->rows[1].cells[0], 0};
    EXPECT_FALSE(file.Insert(caret));
    EXPECT_EQ(ShownMessages(), QStringList({"Cannot create a new table within another table."}));
    EXPECT_EQ(file.package.Bytes(), before);
    EXPECT_EQ(file.package.Body().Tables().size(), 1u);
}

TEST(AFoodListTable, NeedsAColumnToList)
{
    PublishedList file;
    FieldValueFakes::MakeRecipe(file.source);
    // Food, Quantity and Note are all the columns a recipe's table lists, so with them hidden
    // there is nothing to build. The insertion is refused with a message and leaves no empty table
    // behind.
    for (int16_t col : {12, 13, 16})
        file.source.items.widths[col] = 0;
    EXPECT_FALSE(file.InsertAtEnd());
    EXPECT_EQ(ShownMessages(),
              QStringList({"Cannot create a food list table: the food list shows none of the columns the table lists."}));
    EXPECT_TRUE(file.package.Body().Tables().empty());
}

TEST(AFoodListTable, UnderMenuvoLeavesNoNamedValueInTheDocument)
{
    // The document starts with a named value of its own, to show that the insertion clears the
    // controls of the whole document and not just those of the new table.
    PublishedList file(Paragraph(Control(QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup"), 7)));
    file.menuvo = true;
    FieldValueFakes::MakeRecipe(file.source);
    ASSERT_TRUE(file.InsertAtEnd());
    EXPECT_TRUE(file.package.Body().Controls().empty());
    EXPECT_TRUE(file.package.Body().Bookmarks().empty());
    EXPECT_EQ(ListRowTexts(file.package, 0, 0), QStringList({"Food ", "Quantity ", "Note "}));
    EXPECT_EQ(ListRowTexts(file.package, 0, 2), QStringList({"Cream ", "200 mL ", "  "}));
    // Only the control around the document's name goes; its text stays as plain text.
    EXPECT_EQ(file.package.Body().Paragraphs()[0].text, QStringLiteral("Pumpkin soup"));
}

TEST(AFoodListTable, InATemplateShowsTheNamesOfItsValues)
{
    PublishedList file;
    // The document is replaced by a template before the insertion, because being a template
    // decides what the cells show.
    file.package = Read(Package(Paragraph(TextRun(QStringLiteral("Ingredients"))), {}, true));
    FieldValueFakes::MakeRecipe(file.source);
    file.source.items.widths[16] = 0;
    ASSERT_TRUE(file.InsertAtEnd());
    // Each cell shows its value's name in angle brackets instead of the grid's text, yet the table
    // still gets one row for each food, here two.
    EXPECT_EQ(ListTableTexts(file.package, 0),
              (std::vector<QStringList>{{"<FLH_12> ", "<FLH_13> "}, {"<FL_1_12> ", "<FL_1_13> "}, {"<FL_2_12> ", "<FL_2_13> "}}));
}

TEST(FoodListColumnCount, CountsEveryVisibleColumnOfTheList)
{
    FieldValueFakes::FakeFoodItems grid;
    // The seven are the five columns that can receive values (7, 8, 12, 13 and 16) and also 9 and
    // 15, which receive none. The count can therefore be higher than the number of columns in the
    // inserted table.
    EXPECT_EQ(WordPublisher::FoodListColumnCount(grid), 7);
    grid.widths[9] = 0;
    grid.widths[3] = 0; // not a column of the list
    // Hiding column 9 takes one from the count and hiding column 3 takes nothing, so 7 becomes 6.
    EXPECT_EQ(WordPublisher::FoodListColumnCount(grid), 6);
}

} // namespace FoodListInsertTests
