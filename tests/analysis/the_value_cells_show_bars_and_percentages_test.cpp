// What a value cell of the analysis table draws for each kind of row: band,
// ticks, bar and its colour, the text and its colour, the white box.
#include "analysis/CellPlan.h"
#include "AnalysisFakes.h"

#include "common/CxError.h"
#include "nutrients/model/Nutrient.h"

#include <gtest/gtest.h>

namespace the_value_cells_show_bars_and_percentages {

using namespace AnalysisCells;

// Feeds PlanValueCell the inputs of one cell and checks the plan it returns, so drawing rules are
// tested without painting. The row's code decides between a bar with a percentage, an amount on a
// white box, and nothing at all. Row data uses the same encoding as the row walk, -32 for unknown
// and -32 - x for at least x, and RowValue is what reads it.
const QColor Blue(200, 200, 255);
const QColor Red(255, 150, 150);
const QColor Grey(200, 200, 200);

// A text in a font where each character is 100 twips wide but a blank is 60:
// "mg" is 200, so padding a one-letter unit takes two blanks.
double FakeWidth(const QString &text)
{
    double width = 0;
    for (QChar c : text)
        width += c == QLatin1Char(' ') ? 60 : 100;
    return width;
}

// Leaves out nutrient, references and units, which suits the bar rows whose band is fixed. A BN
// row needs its nutrient and is planned directly in its own test.
CellPlan Plan(const QString &code, const Variant &rowData)
{
    CellInputs in;
    in.code = code;
    in.rowData = rowData;
    in.textWidth = FakeWidth;
    return PlanValueCell(in);
}

TEST(ValueCells, TheWorkedRowsDrawTheirBarsAndTexts)
{
    struct Case {
        const char *code;
        Variant rowData;
        float low, high;
        int32_t wideTick;
        float barTo;
        QColor bar;
        const char *text;
        bool warning;
    };
    // The bar's end is the ratio times the place of 100 %, which lies at 0.333 for most codes and
    // at 0.666 for UL and SDTMAX: 0.5 * 0.333 = 0.1665 and 1.2 * 0.666 = 0.7992. The wide tick is
    // 2 for the first scale and 4 for the second. Bar colour and text warning are separate
    // decisions: BGMIN at 50 % warns in its text while its bar stays blue.
    const Case cases[] = {
        {"RDI", Variant(0.5f), 0.333f, 1, 2, 0.1665f, Red, "50%", true},
        {"RDI", Variant(1.0f), 0.333f, 1, 2, 0.333f, Blue, "100%", false},
        {"rdi", Variant(-32.3f), 0.333f, 1, 2, 0.0999f, Red, ">30%", true},
        {"RDI", Variant(-32.0f), 0.333f, 1, 2, 0, Red, "?%", true},
        {"EAR", Variant(2.0f), 0.333f, 1, 2, 0.666f, Blue, "200%", false},
        {"SDTMIN", Variant(0.9f), 0.333f, 1, 2, 0.2997f, Red, "90%", true},
        {"UL", Variant(1.2f), 0, 0.666f, 4, 0.7992f, Red, "120%", true},
        {"SDTMAX", Variant(0.5f), 0, 0.666f, 4, 0.333f, Blue, "50%", false},
        {"BGMIN", Variant(0.5f), 0.333f, 1, 2, 0.1665f, Blue, "50%", true},
        {"BGMAX", Variant(1.5f), 0, 0.333f, 2, 0.4995f, Blue, "150%", true},
        {"EER", Variant(0.80514f), 0, 1, 2, 0.2681f, Grey, "81%", false},
        {"DI", Variant(0.22989f), 0.333f, 1, 2, 0.0766f, Blue, "", false},
        {"REFRDI", Variant(1.0f), 0.333f, 1, 2, 0.333f, Blue, "", false},
        // An unknown reference leaves the row data empty: no bar.
        {"DI", Variant(QString()), 0.333f, 1, 2, 0, Blue, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(RowValue(c.rowData)));
        const CellPlan plan = Plan(QString::fromLatin1(c.code), c.rowData);
        EXPECT_TRUE(plan.barRow);
        EXPECT_NEAR(plan.bandLow, c.low, 1e-6);
        EXPECT_NEAR(plan.bandHigh, c.high, 1e-6);
        EXPECT_EQ(plan.tickCount, 5);
        EXPECT_EQ(plan.wideTick, c.wideTick);
        // BarExtent gives a plain length even for partial data: -32.3 draws to 0.3 * 0.333 =
        // 0.0999.
        EXPECT_NEAR(plan.BarExtent(), c.barTo, 1e-4);
        EXPECT_EQ(plan.barColour, c.bar);
        EXPECT_EQ(plan.text, QString::fromLatin1(c.text));
        EXPECT_EQ(plan.TextColour(), c.warning ? QColor(250, 50, 50) : QColor(50, 50, 255));
        EXPECT_FALSE(plan.whiteBox);
    }
}

// -33.5 is -32 - 1.5, at least 150 %. The comparison with 1 uses that lower bound, and the text
// marks it with ">".
TEST(ValueCells, APartialValueWarnsByTheLeastItCanBe)
{
    // At least 150 % of the upper level is over it; at least 150 % of a minimum
    // goal reaches it.
    const CellPlan over = Plan(QStringLiteral("UL"), Variant(-33.5f));
    EXPECT_EQ(over.text, QStringLiteral(">150%"));
    EXPECT_TRUE(over.textWarning);
    EXPECT_EQ(over.barColour, Red);
    EXPECT_FALSE(Plan(QStringLiteral("BGMIN"), Variant(-33.5f)).textWarning);
    EXPECT_TRUE(Plan(QStringLiteral("BGMAX"), Variant(-33.5f)).textWarning);
    // An unknown value is below 1 and not above it.
    EXPECT_FALSE(Plan(QStringLiteral("UL"), Variant(-32.0f)).textWarning);
    EXPECT_TRUE(Plan(QStringLiteral("BGMIN"), Variant(-32.0f)).textWarning);
}

TEST(ValueCells, ABarBeyondItsScaleStopsAtTheCellsEdge)
{
    // 2 * 0.666 and 4 * 0.333 both come to 1.332, past the right edge, and are cut to 1. A
    // negative ratio that is not in the encoded range, such as -2, is held at 0.
    EXPECT_FLOAT_EQ(Plan(QStringLiteral("UL"), Variant(2.0f)).BarExtent(), 1.0f);
    EXPECT_FLOAT_EQ(Plan(QStringLiteral("RDI"), Variant(4.0f)).BarExtent(), 1.0f);
    EXPECT_FLOAT_EQ(Plan(QStringLiteral("RDI"), Variant(-2.0f)).BarExtent(), 0.0f);
}

// The targets are percentages while band and row data are fractions, so 15 and 25 become 0.15 and
// 0.25. A value of 0.35 is above the upper target, yet neither bar nor text warns; the band alone
// shows it.
TEST(ValueCells, ARatioRowsBandRunsBetweenThePersonsTargets)
{
    Nutrient fatRatio;
    fatRatio.id = 1001;
    fatRatio.IsRatio = true;
    AnalysisTest::FakeRDIS rdis;
    rdis.references[QStringLiteral("SDTMin")][1001] = 15;
    rdis.references[QStringLiteral("SDTMax")][1001] = 25;

    CellInputs in;
    in.code = QStringLiteral("BN");
    in.rowData = Variant(0.35f);
    in.nutrient = &fatRatio;
    in.references = &rdis;
    CellPlan plan = PlanValueCell(in);
    EXPECT_NEAR(plan.bandLow, 0.15f, 1e-6);
    EXPECT_NEAR(plan.bandHigh, 0.25f, 1e-6);
    EXPECT_EQ(plan.tickCount, 5);
    EXPECT_EQ(plan.wideTick, -1);
    EXPECT_NEAR(plan.BarExtent(), 0.35f, 1e-6);
    EXPECT_EQ(plan.barColour, Blue);
    EXPECT_EQ(plan.text, QStringLiteral("35%"));
    EXPECT_FALSE(plan.textWarning);

    // Without targets, without references, or for a nutrient that is no ratio:
    // the whole cell is in the band.
    rdis.references[QStringLiteral("SDTMin")][1001] = 0;
    rdis.references[QStringLiteral("SDTMax")].remove(1001);
    for (int variant = 0; variant < 3; ++variant) {
        in.references = variant == 1 ? nullptr : &rdis;
        fatRatio.IsRatio = variant != 2;
        plan = PlanValueCell(in);
        EXPECT_EQ(plan.bandLow, 0) << variant;
        EXPECT_EQ(plan.bandHigh, 1) << variant;
    }

    // Without its nutrient the cell cannot be drawn.
    in.nutrient = nullptr;
    // The BN row cannot do without its nutrient, so a caller has to supply one or expect the
    // exception.
    EXPECT_THROW(PlanValueCell(in), CxError);
}

TEST(ValueCells, AmountsShowTheirUnitPaddedOnAWhiteBox)
{
    struct Case {
        float value;
        const char *units;
        const char *text;
        bool warning;
    };
    // The unit is filled with blanks until it measures at least 200: "mg" is exactly 200 and gets
    // none, "g" needs two. "kcal" appears as its first three letters. For -44 the amount shown is
    // the lower bound, 44 - 32 = 12.
    const Case cases[] = {
        {12.5f, "mg", "12.500 mg", false},
        {-32.0f, "mg", "?    ", true},       // four blanks: 240 twips, the first not below 200
        {3.0f, "g", "3.000 g  ", false},     // "g" and two blanks: 220
        {500.0f, "kcal", "500.000 kca", false},
        {-44.0f, "mg", ">12.000 mg", true},  // a partial sum shows its lower bound in red
    };
    for (const Case &c : cases) {
        CellInputs in;
        in.code = QStringLiteral("N");
        in.rowData = Variant(c.value);
        in.units = QString::fromLatin1(c.units);
        in.textWidth = FakeWidth;
        const CellPlan plan = PlanValueCell(in);
        EXPECT_FALSE(plan.barRow) << c.value;
        EXPECT_TRUE(plan.whiteBox) << c.value;
        EXPECT_EQ(plan.text, QString::fromLatin1(c.text)) << c.value;
        EXPECT_EQ(plan.textWarning, c.warning) << c.value;
    }
}

// Row data of an ILIST row is already a percentage, unlike the fractions of the other bar rows, so
// 45.24 draws to 0.4524. The same row outside the ingredient view is treated as an amount and gets
// the white box instead.
TEST(ValueCells, IngredientSharesShowAsBarsOnlyInTheIngredientList)
{
    CellInputs in;
    in.code = QStringLiteral("ILIST");
    in.rowData = Variant(45.24f);
    in.isIngredientView = true;
    CellPlan plan = PlanValueCell(in);
    EXPECT_TRUE(plan.barRow);
    EXPECT_EQ(plan.bandLow, 0);
    EXPECT_EQ(plan.bandHigh, 1);
    EXPECT_EQ(plan.tickCount, 3);
    EXPECT_EQ(plan.wideTick, -1);
    EXPECT_NEAR(plan.BarExtent(), 0.4524f, 1e-5);
    EXPECT_EQ(plan.text, QStringLiteral("45.2%"));
    EXPECT_FALSE(plan.whiteBox);

    in.isIngredientView = false;
    plan = PlanValueCell(in);
    EXPECT_FALSE(plan.barRow);
    EXPECT_TRUE(plan.whiteBox);

    // Decimals shrink as the share grows, three at 0.5, two at 5.25 and one at 45.24, which keeps
    // the texts about equally long.
    const struct {
        float share;
        const char *text;
    } texts[] = {{0.5f, "0.500%"}, {5.25f, "5.25%"}, {45.24f, "45.2%"}, {-32.0f, "?%"}};
    for (const auto &t : texts)
        EXPECT_EQ(IngredientText(t.share), QString::fromLatin1(t.text)) << t.share;
}

TEST(ValueCells, HeadingsDrawNothingAndARecalculatingSourceHidesEveryText)
{
    // An empty code is what makes a row a heading, so the row data is ignored even when it holds a
    // number.
    const CellPlan heading = Plan(QString(), Variant(1.0f));
    EXPECT_FALSE(heading.barRow);
    EXPECT_TRUE(heading.text.isEmpty());
    EXPECT_FALSE(heading.whiteBox);

    for (const char *code : {"RDI", "UL", "N", "BGMAX"}) {
        CellInputs in;
        in.code = QString::fromLatin1(code);
        in.rowData = Variant(1.2f);
        in.units = QStringLiteral("mg");
        in.textWidth = FakeWidth;
        // Only the text is held back during a recalculation. The bar rows remain bar rows, and N
        // has no bar in either state.
        in.recalculating = true;
        const CellPlan plan = PlanValueCell(in);
        EXPECT_TRUE(plan.text.isEmpty()) << code;
        EXPECT_EQ(plan.barRow, QString::fromLatin1(code) != QLatin1String("N")) << code;
    }
    // A row value that is not a single reads as unknown.
    EXPECT_EQ(RowValue(Variant(0.5)), -32.0f);
    EXPECT_EQ(RowValue(Variant(QStringLiteral("0.5"))), -32.0f);
    EXPECT_EQ(RowValue(Variant(0.5f)), 0.5f);
}

} // namespace the_value_cells_show_bars_and_percentages
