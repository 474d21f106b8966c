// The nutrition panel as a label prints it: the header box with its servings
// lines, the nutrient table's columns by the document's switches, the rules a
// child row goes without, the spacing rows grow by, a name column as wide as its
// widest name, the daily-intake message, the panel's four areas and its width.
#include "LabelPrintFixture.h"

#include "reports/NutritionPanel.h"
#include "tests/common/PrintQString.h"

#include "TestSupport.h"
#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "session/DBClass.h"

#include <cmath>

using namespace ReportTest;
using namespace LabelTest;
using ReportSurface::FlowBlock;

namespace {

QStringList CaptionTexts(const FlowBlock &table)
{
    QStringList texts;
    for (const auto &c : table.caption)
        texts << c.text;
    return texts;
}

QStringList ColumnTexts(const FlowBlock &table, size_t column)
{
    QStringList texts;
    // A row too short for the column gives an empty text instead of being skipped, so the position
    // in the list still equals the row's number.
    for (const auto &row : table.rows)
        texts << (column < row.size() ? row[column].text : QString());
    return texts;
}

} // namespace

class NutritionPanel : public LabelPrintTest {
protected:
    // The panel is drawn without starting a document, so a test that prints more than once calls
    // StartDoc() before each further printing.
    void Print(float width = 6000) { LabelLayout::PrintNutritionPanel(spec_, core_, surface_, width); }
    // The nutrient table: the second table the panel draws.
    FlowBlock NutrientTable() const
    {
        const auto tables = Tables();
        // The first table is the header box. If the panel drew fewer than two, an empty block
        // comes back and the size checks of the tests fail, rather than an index running out of
        // range.
        return tables.size() > 1 ? tables[1] : FlowBlock{};
    }
};

TEST_F(NutritionPanel, EachSetOfColumnSwitchesGivesItsFormatAndCaptions)
{
    const struct {
        bool perServe, dailyIntake, per100ml;
        const char *format;
        const char *caption;
        // The daily intake gets a column only next to the per-serving column; without that one its
        // switch changes nothing here. Per 100mL takes the place of per 100g in the last column
        // and is 1300 wide instead of 1200.
        std::vector<double> widths; // the value columns as the format has them
    } cases[] = {
        {false, false, false, "<~1800|<~1200", "|Average Quantity per 100g", {1200}},
        {false, true, false, "<~1800|<~1200", "|Average Quantity per 100g", {1200}},
        {false, false, true, "<~1800|<1300", "|Average Quantity per 100mL", {1300}},
        {false, true, true, "<~1800|<1300", "|Average Quantity per 100mL", {1300}},
        {true, false, false, "<~1800|<~1200|<~1200", "|Average Quantity per Serving|Average Quantity per 100g",
         {1200, 1200}},
        {true, false, true, "<~1800|<~1200|<1300", "|Average Quantity per Serving|Average Quantity per 100mL",
         {1200, 1300}},
        {true, true, false, "<~1800|<~1200|<~1500|<~1200",
         "|Average Quantity per Serving|% Daily Intake (per Serving)|Average Quantity per 100g", {1200, 1500, 1200}},
        {true, true, true, "<~1800|<~1200|<~1500|<1300",
         "|Average Quantity per Serving|% Daily Intake (per Serving)|Average Quantity per 100mL",
         {1200, 1500, 1300}},
    };
    // Half of the cases show amounts per 100mL, and turning a weight into a volume takes a
    // density.
    recipe_.SetDensity(103, 100);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        // The column choice is checked on its own first, then the same switches are set on the
        // recipe and the drawn table must agree with it.
        const LabelLayout::PanelColumns columns = LabelLayout::NutrientTableColumns(c.perServe, c.dailyIntake, c.per100ml);
        EXPECT_EQ(columns.format, QString::fromUtf8(c.format));
        EXPECT_EQ(columns.caption, QString::fromUtf8(c.caption));

        // Drawn at no width at all, the value columns keep the format's widths.
        recipe_->setIsShowPerServeInNIP(c.perServe);
        recipe_->setIsShowDIInNIP(c.dailyIntake);
        recipe_->setIsShowPer100mlInNIP(c.per100ml);
        surface_.StartDoc();
        Print(0);
        const FlowBlock table = NutrientTable();
        ASSERT_EQ(table.widths.size(), c.widths.size() + 1);
        // The first width belongs to the name column, which is fitted to its texts, so only the
        // value columns are compared with the format.
        EXPECT_EQ(std::vector<double>(table.widths.begin() + 1, table.widths.end()), c.widths);
        EXPECT_EQ(CaptionTexts(table).join(QLatin1Char('|')), QString::fromUtf8(c.caption));
        ASSERT_EQ(table.rows.size(), PanelIds().size());
        // Column 0 holds the names, so the number of value columns is also the index of the last
        // one: three widths put the quantity per 100 in column 3.
        const size_t last = c.widths.size();
        EXPECT_EQ(ColumnTexts(table, last).front(),
                  c.per100ml ? spec_.NutrientPer100mlValue(0) : spec_.NutrientPer100gValue(0));
        if (c.perServe) {
            EXPECT_EQ(ColumnTexts(table, 1).front(), spec_.NutrientPerServeValue(0));
        }
        if (c.perServe && c.dailyIntake) {
            EXPECT_EQ(ColumnTexts(table, 2).front(), spec_.NutrientDailyIntakePercent(0));
        }
    }
}

TEST_F(NutritionPanel, PerServingOffWithTheDailyIntakeOnDrawsTwoColumnsAndTheMessage)
{
    recipe_->setIsShowPerServeInNIP(false);
    recipe_->setIsShowDIInNIP(true);
    surface_.setFontSize(10);
    // The half shows two treatments of the width: the message box keeps 5000.5, while the header
    // goes to a whole number and, rounding halves to even, gets 5000 and not 5001.
    Print(5000.5f);
    const auto tables = Tables();
    ASSERT_EQ(tables.size(), 3u) << "header, nutrients and the message";
    EXPECT_EQ(tables[1].widths.size(), 2u);
    const FlowBlock &message = tables[2];
    ASSERT_EQ(message.rows.size(), 1u);
    EXPECT_EQ(message.rows[0][0].text, LabelSpec::DailyIntakeMessage());
    ASSERT_EQ(message.widths.size(), 1u);
    EXPECT_EQ(message.widths[0], 5000.5) << "the width as its plain number";
    EXPECT_EQ(tables[0].widths[0], 5000) << "the header's width rounded, halves to even";
    bool smaller = false;
    for (const auto &t : Cells())
        if (t.text.startsWith(LabelSpec::DailyIntakeMessage().left(10)))
            smaller = t.font.size == 8;
    EXPECT_TRUE(smaller) << "the message at eight tenths of the font";
    EXPECT_EQ(surface_.FontSize(), 10) << "and the font size back";

    recipe_->setIsShowDIInNIP(false);
    surface_.StartDoc();
    Print();
    EXPECT_EQ(Tables().size(), 2u) << "no message without the daily intake";
}

TEST_F(NutritionPanel, OneNutrientGrowsNoRowAndSeveralGrowByATenthOfTheSecondRow)
{
    // Leaves out the message, so only the header and the nutrient table are drawn.
    recipe_->setIsShowDIInNIP(false);
    const struct {
        const char *name;
        std::vector<int32_t> panel;
        bool gridlines;
    } cases[] = {
        {"one nutrient", {Id::Energy}, true},
        {"gridlines on", PanelIds(), true},
        {"gridlines off", PanelIds(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LabelList(c.panel);
        spec_.setIsShowNIPGridlines(c.gridlines);
        surface_.StartDoc();
        Print();
        const FlowBlock table = NutrientTable();
        ASSERT_EQ(table.rows.size(), c.panel.size());
        const std::vector<double> natural = NaturalRowHeights(table);
        const size_t last = table.rows.size();
        // Row 0 is the caption, so index 2 is the second nutrient row. With a single nutrient that
        // row does not exist, and the growth is 0.
        const double g = last >= 2 ? 0.1 * natural[2] : 0;
        for (size_t row = 0; row <= last; ++row) {
            // Caption and last row grow with or without gridlines. With gridlines a row in between
            // grows too, unless the next row is a child, since no rule is drawn there. Nutrients
            // count from 0 and table rows from 1, so index "row" already names the nutrient of the
            // next row: table row 1 looks at nutrient 1.
            bool grows = last >= 2 && (row == 0 || row == last);
            if (c.gridlines && last >= 2 && row < last)
                grows = grows || spec_.NutrientHasParent(int32_t(row)) != QStringLiteral("True");
            const double drawn = surface_.TableCell(TableCellSetting::RowHeight, int32_t(row)).toDouble();
            EXPECT_NEAR(drawn, natural[row] + (grows ? g : 0), 0.01) << "row " << row;
        }
    }
}

TEST_F(NutritionPanel, GridlinesLeaveNoRuleAboveAChildAndWithoutThemOnlyTheBoxesAreDrawn)
{
    for (bool gridlines : {true, false}) {
        SCOPED_TRACE(gridlines ? "gridlines on" : "gridlines off");
        spec_.setIsShowNIPGridlines(gridlines);
        surface_.StartDoc();
        Print();
        // The top of every name cell, in order: the caption's first cell is empty.
        const FlowBlock table = NutrientTable();
        std::vector<double> tops;
        size_t next = 0;
        for (const auto &t : Cells()) {
            // Names are matched in table order, each row once, so another cell with the same text
            // later on does not add a second top.
            if (next < table.rows.size() && t.text == table.rows[next][0].text) {
                tops.push_back(t.top);
                ++next;
            }
        }
        ASSERT_EQ(tops.size(), table.rows.size());
        const double left = surface_.MarginLeft();
        int children = 0;
        // Each pass looks at the gap between one name and the one above it, so it starts at the
        // second row.
        for (size_t i = 1; i < tops.size(); ++i) {
            int rules = 0;
            for (const QLineF &l : Rules())
                if (l.y1() == l.y2() && l.x1() == left && l.y1() > tops[i - 1] && l.y1() < tops[i])
                    ++rules;
            const bool child = spec_.NutrientHasParent(int32_t(i)) == QStringLiteral("True");
            children += child;
            EXPECT_EQ(rules, gridlines && !child ? 1 : 0) << table.rows[i][0].text.toStdString();
        }
        // Without children in the list the missing rules would go untested, so the test insists on
        // at least two.
        EXPECT_GE(children, 2) << "the fixture lists children under fat";
        size_t vertical = 0;
        for (const QLineF &l : Rules())
            vertical += l.x1() == l.x2() && l.x1() != left;
        const size_t boxes = 3; // header, nutrients, message
        if (gridlines) {
            EXPECT_GT(vertical, boxes) << "rules between the columns";
        } else {
            // Three boxes of four sides make 12 rules in total.
            EXPECT_EQ(Rules().size(), 4 * boxes) << "four sides of each box, nothing else";
        }
    }
}

TEST_F(NutritionPanel, BothServingsLinesOffLeaveTheBoldTitleAloneAtItsOwnHeight)
{
    recipe_.SetServesPerPack(4);
    const struct {
        bool serves, size;
        QStringList rows;
    } cases[] = {
        {false, false, {QStringLiteral("NUTRITION INFORMATION")}},
        {true, false, {QStringLiteral("NUTRITION INFORMATION"), QStringLiteral("Servings per package:   4")}},
        {true, true,
         {QStringLiteral("NUTRITION INFORMATION"), QStringLiteral("Servings per package:   4"),
          QStringLiteral("Serving size:   50g")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows.size());
        recipe_->setIsShowServesPerPackInNIP(c.serves);
        recipe_->setIsShowServeSizeInNIP(c.size);
        surface_.StartDoc();
        // Read after StartDoc() and before printing, so it is the top from which the header's
        // areas are measured.
        const double y0 = surface_.CurrentY();
        Print();
        const FlowBlock header = Tables().at(0);
        EXPECT_EQ(ColumnTexts(header, 0), c.rows);
        EXPECT_TRUE(header.rows[0][0].bold);
        for (size_t r = 1; r < header.rows.size(); ++r)
            EXPECT_FALSE(header.rows[r][0].bold);
        const std::vector<double> natural = NaturalRowHeights(header);
        double boxHeight = 0;
        for (size_t r = 0; r < natural.size(); ++r)
            boxHeight += (r + 1 == natural.size() && r > 0) ? natural[0] * 24 / 20 : natural[r];
        // Loads the text to be measured; the height read next refers to it, so the order of the
        // two lines matters. The gap below the box is a fifth of that height.
        surface_.setCalcParagraph(QStringLiteral("A"));
        const double gap = surface_.TextHei() / 5;
        const QRectF title = Area(QStringLiteral("_NIPTITLE"));
        const QRectF serves = Area(QStringLiteral("_NIPSERVES"));
        EXPECT_NEAR(title.top(), y0, 0.01);
        EXPECT_NEAR(title.height(), natural[0], 0.01);
        EXPECT_NEAR(serves.top(), title.bottom(), 0.01);
        // The servings area runs to the end of the gap, so with both lines off it still exists and
        // covers just that gap.
        EXPECT_NEAR(serves.bottom(), y0 + boxHeight + gap, 0.01) << "to the end of the box and its gap";
    }
}

TEST_F(NutritionPanel, TrailingBlanksDoNotWidenTheNameColumn)
{
    // The definition is changed before Bound(), so the model listed from it carries the padded
    // name.
    db_.Def(Id::Protein).LabelName = QStringLiteral("Protein") + QString(60, QLatin1Char(' '));
    Bound();
    Print();
    const FlowBlock table = NutrientTable();
    int32_t widest = 0;
    for (int32_t i = 0; i < spec_.NutrientCount(); ++i) {
        QString name = spec_.NutrientName(i);
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        const int32_t w = core_.TextWidthOf(surface_, name);
        widest = std::max(widest, w);
    }
    // The model still holds the blanks, so it is the layout that leaves them out when it measures.
    // Without this check the test could pass on a name that was trimmed earlier.
    EXPECT_TRUE(spec_.NutrientName(1).endsWith(QStringLiteral("     ")));
    // The widest trimmed name plus a fixed 180.
    EXPECT_EQ(table.widths.at(0), widest + 180);
    EXPECT_LT(table.widths.at(0), core_.TextWidthOf(surface_, spec_.NutrientName(1)) + 180);
    // The rest of the width goes to the value columns, the last taking what the
    // rounding leaves.
    const double rest = std::round(6000 - table.widths[0]);
    const double share = std::nearbyint(rest / 3);
    EXPECT_EQ(table.widths.at(1), share);
    EXPECT_EQ(table.widths.at(2), share);
    // A rest of 4000 gives shares of 1333, 1333 and 1334, so the columns together fill the width
    // exactly. With a rest of 4001 the share rounds up to 1334 and the last column gets 1333.
    EXPECT_EQ(table.widths.at(3), rest - 2 * share);
}

TEST_F(NutritionPanel, ThePanelMarksItsFourAreasAndCopiesTwoOptions)
{
    // The two options get opposite values, so copying one into the other would be noticed.
    spec_.setIsShowCalories(true);
    spec_.setIsShowLessThan(false);
    Bound();
    recipe_->setIsShowServeSizeInNIP(true);
    const double y0 = surface_.CurrentY();
    Print(5500);
    EXPECT_TRUE(core_.Panel().mIsShowCalories);
    EXPECT_FALSE(core_.Panel().mIsShowLessThan);
    // The position after everything, the message box included, and so lower than the end of the
    // nutrient table's area.
    const double tableEnd = surface_.CurrentY();
    const QRectF title = Area(QStringLiteral("_NIPTITLE"));
    const QRectF serves = Area(QStringLiteral("_NIPSERVES"));
    const QRectF caption = Area(QStringLiteral("_NIPCAPTION"));
    const QRectF table = Area(QStringLiteral("_NIPTABLE"));
    for (const QRectF &a : {title, serves, caption, table}) {
        EXPECT_EQ(a.left(), surface_.MarginLeft());
        EXPECT_EQ(a.width(), 5500);
    }
    EXPECT_EQ(title.top(), y0);
    EXPECT_EQ(serves.top(), title.bottom());
    EXPECT_EQ(caption.top(), serves.bottom());
    const std::vector<double> natural = NaturalRowHeights(NutrientTable());
    // The caption grows by a tenth of the second nutrient row, the growth that the row height test
    // works out for each row.
    EXPECT_NEAR(caption.height(), natural[0] + 0.1 * natural[2], 0.01) << "the caption row, grown";
    EXPECT_EQ(table.top(), caption.bottom());
    EXPECT_LT(table.bottom(), tableEnd) << "the message box has no area of its own";
    // The point lies ten units inside the message box from its lower left corner and must belong
    // to no area, which is reported as an empty name.
    EXPECT_EQ(surface_.AreaAt(1, surface_.MarginLeft() + 10, tableEnd - 10), QString());
}

TEST_F(NutritionPanel, NoNutrientDrawsNothingCopiesNothingAndMarksNothing)
{
    LabelList({});
    // Switched on in the model, so the false found in the core's panel below shows that the
    // options were not copied.
    spec_.setIsShowCalories(true);
    Bound();
    const double y0 = surface_.CurrentY();
    Print();
    EXPECT_TRUE(surface_.Flow().empty());
    EXPECT_EQ(surface_.CurrentY(), y0);
    EXPECT_FALSE(core_.Panel().mIsShowCalories);
    EXPECT_TRUE(Area(QStringLiteral("_NIPTITLE")).isEmpty());
}

TEST_F(NutritionPanel, TheWidthCountsTwoQuantityColumnsAndTheDailyIntakeOnlyWhenTheEditorShowsIt)
{
    const struct {
        bool editorShowsDI;
        int32_t nutrientCase;
        const char *name;
    } cases[] = {{false, 3, "Carbohydrate"}, {true, 3, "Carbohydrate"}, {false, 1, "CARBOHYDRATE"},
                 {true, 0, "carbohydrate"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        editor_.showDIInNIP = c.editorShowsDI;
        spec_.setNutrientCase(c.nutrientCase);
        // The panel's own columns are not consulted.
        recipe_->setIsShowPerServeInNIP(!c.editorShowsDI);
        recipe_->setIsShowDIInNIP(!c.editorShowsDI);
        const int32_t quantity = core_.TextWidthOf(surface_, QStringLiteral("Average Quantity     "));
        const int32_t daily = core_.TextWidthOf(surface_, QStringLiteral("% Daily Intake     "));
        // The nutrient case is part of the measure, since letters in upper and lower case differ
        // in width: 3 gives a leading capital, 1 upper case and 0 lower case.
        const int32_t name = core_.TextWidthOf(surface_, QString::fromUtf8(c.name) + QStringLiteral("     x"));
        EXPECT_EQ(LabelLayout::MeasureNIPWidth(&spec_, core_, surface_),
                  name + 2 * quantity + (c.editorShowsDI ? daily : 0));
    }
}

TEST_F(NutritionPanel, AnErrorOfTheModelEndsThePanelWithItsReportAndTheRenderingGoesOn)
{
    // A recipe on a session that never opened: its panel cannot be listed.
    auto unopened = std::make_shared<DocumentClass>();
    unopened->setDataProperty(QStringLiteral("DocType"), Variant(int32_t(1)));
    // The session object exists but was not opened, so the failure comes from reading the panel
    // and not from a missing session.
    unopened->SetDB2(std::make_shared<DBClass>());
    LabelSpec broken;
    // Binding may already fail on this session. The error is swallowed because the test is about
    // what the printing does with such a model afterwards.
    try {
        broken.setDoc(unopened);
    } catch (const CxError &) {
        // Bound without its options row.
    }
    // Clears the reporting flag when the test ends, also when an ASSERT leaves it early, so later
    // tests do not start with it set. Declared before the report catcher, it is destroyed after
    // it.
    struct ClearReporting {
        ~ClearReporting() { DebugMod::ReportingOrClosing = false; }
    } clear;
    TestSupport::ExpectReports reports;
    // The error must end inside the panel's printing: nothing reaches the caller, one report names
    // the method, and no table is left on the surface.
    EXPECT_NO_THROW(LabelLayout::PrintNutritionPanel(broken, core_, surface_, 5000));
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().front().contains(QStringLiteral("CXPrinter.PrintNutritionPanel")))
        << reports.Signatures().front().toStdString();
    EXPECT_TRUE(Tables().empty());
}
