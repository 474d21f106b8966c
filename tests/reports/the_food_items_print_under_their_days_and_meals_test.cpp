// The food items of a report: days bold and meals italic between blank rows,
// in blue on colour devices, quick-list texts italic above their food, each food
// beside its amount and frequency in two columns (or on one line in Cibolux's
// compact layout), and a food's name printed whole whatever it holds.
#include "FoodTablesFixture.h"

#include "common/CxError.h"
#include "common/ProductVariant.h"
#include "reports/ReportFoodTables.h"

#include <gtest/gtest.h>

#include <functional>

namespace ReportTest {
namespace {

using Cells = std::vector<ReportSurface::FlowCell>;

// Takes the texts in column order, so the comparison also fixes the number of cells in the row.
QStringList TextsOf(const Cells &cells)
{
    QStringList texts;
    for (const ReportSurface::FlowCell &cell : cells)
        texts << cell.text;
    return texts;
}

class FoodItemsTable : public FoodTablesTest {
protected:
    // The program name is shared by the whole process, so it is put back before the base class
    // tears down. Otherwise a later test would run under the name set here.
    void TearDown() override
    {
        MainModule::SetProgramName(previousName_);
        FoodTablesTest::TearDown();
    }
    // Read when the fixture is built, which googletest does anew for each test, so it holds the
    // name from before the test body can change it.
    const QString previousName_ = MainModule::ProgramName();
    void Print() { PrintFoodItemsTable(core_, surface(), editor_); }
};

TEST_F(FoodItemsTable, AFoodWhoseNameHoldsSeparatorsAndBracesPrintsWholeBesideItsAmount)
{
    WriteRows({{.food = QStringLiteral("Fish | Chips"), .amount = QStringLiteral("1 serve"), .freq = QStringLiteral("x2")},
               {.food = QStringLiteral("{\\b Toast}"), .amount = QStringLiteral("2 | 3 slices")},
               {.day = QStringLiteral("Day | one")}});
    // With these three columns hidden nothing is indented, and the expected texts start with the
    // name itself.
    grid_->Model().SetColHidden(Column::Day, true);
    grid_->Model().SetColHidden(Column::Meal, true);
    grid_->Model().SetColHidden(Column::Description, true);
    Print();
    const auto rows = Rows();
    // Two food rows, then the day between its two blank rows.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(TextsOf(rows[0]), (QStringList{QStringLiteral("Fish | Chips"), QStringLiteral("1 serve x2")}));
    EXPECT_EQ(TextsOf(rows[1]), (QStringList{QStringLiteral("{\\b Toast}"), QStringLiteral("2 | 3 slices")}));
    EXPECT_FALSE(rows[1][0].bold) << "a brace the user typed is no mark";
    EXPECT_EQ(TextsOf(rows[3]), QStringList{QStringLiteral("Day | one")});
    EXPECT_TRUE(rows[3][0].bold);
    // More than two columns would mean that a '|' typed by the user had been taken for a cell
    // separator.
    for (const DrawnTable &table : Tables())
        EXPECT_LE(table.widths.size(), 2u);
}

TEST_F(FoodItemsTable, DaysAndMealsPrintAsSubheadingsBetweenBlankRows)
{
    WriteRows({{.day = QStringLiteral("  MONDAY "), .note = QStringLiteral(" rest day ")},
               {.meal = QStringLiteral("BREAKFAST"), .time = QStringLiteral("8:00AM")},
               {.meal = QStringLiteral("   "), .time = QStringLiteral("  ")},
               {.day = QStringLiteral("   "), .note = QStringLiteral("fasting")}});
    Print();
    const auto rows = Rows();
    // Three headings with a blank row before and after make nine rows, with the headings at 1, 4
    // and 7.
    ASSERT_EQ(rows.size(), 9u) << "the blank meal prints nothing";
    EXPECT_EQ(TextsOf(rows[0]), QStringList{QStringLiteral(" ")});
    // The day is trimmed and recased, and its trimmed note follows in brackets after two spaces.
    // In the last row the day is blank, so only the spaces and the note remain.
    EXPECT_EQ(rows[1][0].text, QStringLiteral("Monday  (rest day)"));
    EXPECT_TRUE(rows[1][0].bold);
    EXPECT_FALSE(rows[1][0].italic);
    EXPECT_EQ(rows[4][0].text, QStringLiteral("     Breakfast 8:00am")) << "indented under the shown Day column";
    EXPECT_FALSE(rows[4][0].bold);
    EXPECT_TRUE(rows[4][0].italic);
    EXPECT_EQ(rows[7][0].text, QStringLiteral("  (fasting)")) << "a day of blanks still heads its rows";
    EXPECT_TRUE(rows[7][0].bold);
    EXPECT_EQ(ColourOf(QStringLiteral("Monday  (rest day)")), QColor(0, 0, 255));
    EXPECT_EQ(surface().TableSep(), QStringLiteral("|\n"));
    EXPECT_EQ(surface().TableBorder(), 0);
    EXPECT_EQ(surface().TextColor(), QColor(Qt::black)) << "the colour is given back";

    grid_->Model().SetColHidden(Column::Day, true);
    surface().setColorMode(1);
    // A colour other than black shows that a monochrome device keeps the current text colour and
    // doesn't fall back to black.
    surface().setTextColor(QColor(10, 20, 30));
    surface().StartDoc();
    Print();
    EXPECT_EQ(Rows()[4][0].text, QStringLiteral("Breakfast 8:00am")) << "no indent without the Day column";
    EXPECT_EQ(ColourOf(QStringLiteral("Monday  (rest day)")), QColor(10, 20, 30)) << "no blue on a monochrome device";
}

TEST_F(FoodItemsTable, QuickListTextsStandItalicAboveTheirFoodAndIndentIt)
{
    WriteRows({{.food = QStringLiteral("Apple"), .amount = QStringLiteral("1 medium"), .note = QStringLiteral("raw"),
                .quickList = QStringLiteral(" Fruit ")},
               {.note = QStringLiteral("only a note")}});
    Print();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // With Day, Meal and Description shown, a food is indented by 15 spaces and the quick-list
    // text above it by 10.
    const QString indent(15, QLatin1Char(' '));
    EXPECT_EQ(rows[0][0].text, QString(10, QLatin1Char(' ')) + QStringLiteral(" - Fruit"));
    EXPECT_TRUE(rows[0][0].italic);
    EXPECT_EQ(ColourOf(QStringLiteral("- Fruit")), QColor(0, 113, 255));
    EXPECT_EQ(TextsOf(rows[1]), (QStringList{indent + QStringLiteral("Apple, raw"), QStringLiteral("1 medium")}));
    // A row with only a note is still a food row: the name is empty, the note follows its comma
    // and the amount cell stays blank.
    EXPECT_EQ(TextsOf(rows[2]), (QStringList{indent + QStringLiteral(", only a note"), QString()}));
}

TEST_F(FoodItemsTable, TheTableIsAtMostEightInchesAndItsFoodColumnNeverNegative)
{
    WriteRows({{.food = QStringLiteral("Apple"), .amount = QStringLiteral("1")}});
    // The amount column is always 2880 twips and the food column takes the rest of the page less
    // 1440. 12240 leaves 10800, so 7920 for the food. 16000 would leave 14560 but is held to
    // 11520, eight inches, so 8640. 4000 leaves 2560, less than the amount column needs, so the
    // food column is 0.
    const struct {
        double pageWidth;
        std::vector<double> widths;
    } cases[] = {{12240, {7920, 2880}}, {16000, {8640, 2880}}, {4000, {0, 2880}}};
    for (const auto &c : cases) {
        surface().setPaperWidth(c.pageWidth);
        surface().StartDoc();
        Print();
        const auto tables = Tables();
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables[0].widths, c.widths) << c.pageWidth;
    }
}

TEST_F(FoodItemsTable, CiboluxAloneTakesTheCompactLayout)
{
    WriteRows({{.food = QStringLiteral("Apple"), .amount = QStringLiteral("1 medium"), .freq = QStringLiteral(" x2 "),
                .note = QStringLiteral("raw")}});
    grid_->Model().SetColHidden(Column::Day, true);
    grid_->Model().SetColHidden(Column::Meal, true);
    grid_->Model().SetColHidden(Column::Description, true);
    // The setting is on for both programs, so only the program name can explain the different
    // layouts.
    store(QStringLiteral("CompactLayoutForFoods"), QStringLiteral("True"));
    const struct {
        const char *program;
        // The compact line puts the amount and the trimmed frequency first, then two spaces and
        // the food with its note.
        QStringList cells;
    } cases[] = {{"cibolux", {QStringLiteral("1 medium x2  Apple, raw")}},
                 {"menuvo", {QStringLiteral("Apple, raw"), QStringLiteral("1 medium x2")}}};
    for (const auto &c : cases) {
        MainModule::SetProgramName(QString::fromLatin1(c.program));
        surface().StartDoc();
        Print();
        ASSERT_EQ(Rows().size(), 1u) << c.program;
        EXPECT_EQ(TextsOf(Rows()[0]), c.cells) << c.program;
    }
}

TEST_F(FoodItemsTable, AnEmptyGridSetsTheSeparatorsAndAddsNoRow)
{
    // Both start from other values, so the checks below show that printing sets them even when
    // there are no rows.
    surface().setTableSep(QStringLiteral("|;"));
    surface().setTableBorder(7);
    Print();
    EXPECT_TRUE(Tables().empty());
    EXPECT_EQ(surface().TableSep(), QStringLiteral("|\n"));
    EXPECT_EQ(surface().TableBorder(), 0);
}

TEST_F(FoodItemsTable, AFoodTableWithoutItsGridFailsAsAnObjectNotSet)
{
    // The nutrients are listed before the grid is taken away, so the failures below come from the
    // print calls alone.
    const std::vector<int32_t> list = ListNutrients(2);
    editor_.foodItems = nullptr;
    int16_t last = 0;
    // The lambdas have different types, and std::function lets one loop run them all. They capture
    // by reference and so see the editor without its grid.
    const std::function<void()> tables[] = {
        [&] { Print(); },
        [&] { PrintContributionsTable(core_, surface(), 0, last, list); },
        [&] { PrintContributionsByDay(core_, surface(), 0, last, list); },
    };
    for (const auto &print : tables) {
        // Reset for each print, so a call that throws nothing can't pass on the number of the one
        // before.
        int32_t number = 0;
        try {
            print();
        } catch (const CxError &e) {
            number = e.Number();
        }
        EXPECT_EQ(number, CxErr::ObjectNotSet);
    }
    // The check for the grid comes before the first output, so a failed print leaves no part of a
    // table behind.
    EXPECT_TRUE(Tables().empty());
}

} // namespace
} // namespace ReportTest
