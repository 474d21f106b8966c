// A value cell of an analysis table: two decimals and the unit in the plain
// style; in the label style whole numbers above 100 and one place below, the
// label's own places only ever fewer, "less than " under the label minimum or
// (with the panel's option) under 0.01, kilocalories beside kilojoules and the
// share of the labelling reference. Also a table's format entries and bit test.
#include "AnalysisTableFixture.h"

#include "values/NutVal.h"

namespace ReportTest {
namespace {

// The fixture is used as it is. googletest builds a new object for each test, so members set in
// one test do not reach the next, but the cases of a single loop share them.
class AnalysisValues : public AnalysisTableTest {};

// The label cases check precedence as well as rounding. 0.005 with a label minimum of 0.5 reads
// "less than 0.5g", not "less than 0.01g", and kilocalories take the place of the reference share
// when both could be shown. The plain cases switch the same options on to show that they change
// nothing there.
TEST_F(AnalysisValues, EachValueReadsAsTheStyleAndThePanelOptionsSay)
{
    // The limits are strict: 0.5 at a minimum of 0.5 prints as a value. 0.01f is slightly below
    // the double 0.01, so a comparison made in double would turn that case into "less than 0.01g".
    // 0.001 prints 0.0g even with the option on, while 0.005 does not. 1.449 guards against double
    // rounding, where 1.45 could become 1.5.
    const struct Case {
        const char *what;
        float value;
        int32_t id;
        const char *units;
        float labelMinimum;
        // -1 stands for no label places. 0 lowers 12.34 to "12g", but 2 leaves it at "12.3g",
        // since this number can only take places away.
        int32_t labelPlaces;
        // The denominator of the share in brackets: 15 of 100 gives "(15%RDI)". It shows only in
        // the label style, with showPercent set.
        float labellingReference;
        bool lessThan;
        bool calories;
        bool showPercent;
        bool label;
        const char *text;
    } cases[] = {
        {"one place at 100 and below", 12.34f, 3, "g", NoValue, -1, NoValue, false, false, false, true, "12.3g"},
        {"none above 100", 245.6f, 3, "g", NoValue, -1, NoValue, false, false, false, true, "246g"},
        {"exactly 100 keeps its place", 100, 3, "g", NoValue, -1, NoValue, false, false, false, true, "100.0g"},
        {"a small amount without the option", 0.005f, 3, "g", NoValue, -1, NoValue, false, false, false, true, "0.0g"},
        {"a small amount with it", 0.005f, 3, "g", NoValue, -1, NoValue, true, false, false, true, "less than 0.01g"},
        {"0.01 itself is declared", 0.01f, 3, "g", NoValue, -1, NoValue, true, false, false, true, "0.0g"},
        {"0.001 itself is declared", 0.001f, 3, "g", NoValue, -1, NoValue, true, false, false, true, "0.0g"},
        {"0 is never less than", 0, 3, "g", 0.5f, -1, NoValue, true, false, false, true, "0.0g"},
        {"under the label minimum", 0.3f, 3, "g", 0.5f, -1, NoValue, false, false, false, true, "less than 0.5g"},
        {"the label minimum before 0.01", 0.005f, 3, "g", 0.5f, -1, NoValue, true, false, false, true,
         "less than 0.5g"},
        {"at the label minimum", 0.5f, 3, "g", 0.5f, -1, NoValue, false, false, false, true, "0.5g"},
        {"label places lower", 12.34f, 3, "g", NoValue, 0, NoValue, false, false, false, true, "12g"},
        {"rounded once, not at three figures and then at one place", 1.449f, 3, "g", NoValue, -1, NoValue, false,
         false, false, true, "1.4g"},
        {"three figures where they are the coarser place", 245.6f, 3, "g", NoValue, 0, NoValue, false, false, false,
         true, "246g"},
        {"label places never raise", 12.34f, 3, "g", NoValue, 2, NoValue, false, false, false, true, "12.3g"},
        {"nor above 100", 245.6f, 3, "g", NoValue, 2, NoValue, false, false, false, true, "246g"},
        {"no label places at 0", 0, 3, "g", NoValue, 0, NoValue, false, false, false, true, "0g"},
        {"unknown in the label", NoValue, 3, "g", NoValue, -1, NoValue, true, true, true, true, "?g"},
        {"kilocalories beside kilojoules", 1000, 112, "kJ", NoValue, -1, NoValue, false, true, false, true,
         "1000kJ (239Cal)"},
        {"with one place at 100 kJ and below", 50, 112, "kJ", NoValue, -1, NoValue, false, true, false, true,
         "50.0kJ (11.9Cal)"},
        {"without the option no kilocalories", 1000, 112, "kJ", NoValue, -1, NoValue, false, false, false, true,
         "1000kJ"},
        {"kilocalories rather than the reference", 1000, 112, "kJ", NoValue, -1, 8700, false, true, true, true,
         "1000kJ (239Cal)"},
        {"the share of the labelling reference", 15, 33, "mg", NoValue, -1, 100, false, false, true, true,
         "15.0mg (15%RDI)"},
        {"only when asked", 15, 33, "mg", NoValue, -1, 100, false, false, false, true, "15.0mg"},
        {"plain: two places and the unit", 12.345f, 33, "mg", 0.5f, 0, 100, true, true, true, false, "12.35mg"},
        {"plain: no less than", 0.005f, 33, "mg", 0.5f, -1, NoValue, true, false, false, false, "0.00mg"},
        {"plain: unknown", NoValue, 33, "mg", NoValue, -1, NoValue, false, false, false, false, "?mg"},
        {"plain: energy without kilocalories", 1000, 112, "kJ", NoValue, -1, NoValue, true, true, true, false,
         "1000.00kJ"},
    };
    for (const Case &c : cases) {
        // IsEnergy is not set for any case, so the kilocalories have to appear with just the id
        // 112 and the unit kJ to go by.
        Nutrient &n = Add(c.id, QStringLiteral("N"), QString::fromUtf8(c.units));
        n.ANZFALabelMinValue = c.labelMinimum;
        n.ANZFALabelDecimalPlaces = c.labelPlaces;
        n.AnzfaRDI = c.labellingReference;
        // Both options are written for every case, because a value left from the previous one
        // would change the expected text.
        core_.Panel().mIsShowLessThan = c.lessThan;
        core_.Panel().mIsShowCalories = c.calories;
        EXPECT_EQ(AnalysisTable::FormatAnalysisValue(core_, c.value, n, c.label, c.showPercent),
                  QString::fromUtf8(c.text))
            << c.what;
    }
}

// core_.Panel() is not touched here, so neither option has been set. With them on, the two texts
// would be "1000kJ (239Cal)" and "less than 0.01g".
TEST_F(AnalysisValues, BeforeAnyPanelNeitherOptionApplies)
{
    Nutrient &energy = Add(112, QStringLiteral("Energy"), QStringLiteral("kJ"));
    Nutrient &fat = Add(4, QStringLiteral("Fat"), QStringLiteral("g"));
    EXPECT_EQ(AnalysisTable::FormatAnalysisValue(core_, 1000, energy, true, false), QStringLiteral("1000kJ"));
    EXPECT_EQ(AnalysisTable::FormatAnalysisValue(core_, 0.005f, fat, true, false), QStringLiteral("0.0g"));
}

TEST_F(AnalysisValues, AFormatEntryIsItsAlignmentNoWrapAndWidth)
{
    // The entry is the alignment sign, "~" and the width in digits. A width of 0 is still written
    // out, so the entry never ends at the "~".
    const struct {
        int32_t width;
        bool left;
        const char *entry;
    } cases[] = {{1200, true, "<~1200"}, {1500, false, ">~1500"}, {0, true, "<~0"}, {0, false, ">~0"}};
    for (const auto &c : cases)
        EXPECT_EQ(AnalysisTable::ColumnFormat(c.width, c.left), QString::fromUtf8(c.entry)) << c.width << c.left;
}

TEST_F(AnalysisValues, ABitSetHasAFlagWhenAnyBitOfTheMaskIsSet)
{
    // One shared bit is enough: 0x2207 and 0xF820 have only 0x2000 in common, and the answer is
    // true. A comparison of the masked flags with the whole mask would fail that case, and would
    // also answer true for 0 and 0, where false is expected.
    const struct {
        int32_t flags;
        int32_t mask;
        bool has;
    } cases[] = {{5, 4, true}, {5, 2, false}, {0x200, 0x1C0, false}, {0x2207, 0xF820, true}, {0, 0, false}};
    for (const auto &c : cases)
        EXPECT_EQ(AnalysisTable::HasFlag(c.flags, c.mask), c.has) << c.flags << " " << c.mask;
}

} // namespace
} // namespace ReportTest
