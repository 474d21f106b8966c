// What the user sees of a nutrient value and what a typed text reads as: status
// words, "at least" values, significant figures, patterns that show the value as
// held, rounding that sends halves to the even digit,
// quantity and frequency texts, in a dot-decimal and a comma-decimal locale.
#include "common/diagnostics/DebugMod.h"
#include "values/NutValText.h"

#include <gtest/gtest.h>

#include <limits>

namespace ValueTextsTest {

using namespace CalcFunctions;

namespace {

// Checks both directions between encoded values and text: formatting and rounding on the way out,
// and typed amounts, fractions, quantities and frequencies on the way in. Formatting and parsing
// calls that name no locale mostly follow the process-wide default, so the tests share a fixture
// that sets US English first and puts the old default back afterwards. Rounding takes two views of
// a float, the decimal number someone typed and the exact binary value held, and which one applies
// depends on the call.
constexpr float U = NV::Unknown;

// The default locale and the developer flag outlive a test, so TearDown resets both; gtest runs it
// even when a check in the test has failed.
class ValueTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A default-constructed QLocale takes the current default, so this has to come before
        // setDefault.
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        QLocale::setDefault(saved_);
        DebugMod::DeveloperMode = false;
    }
    QLocale saved_;
};

TEST_F(ValueTexts, ValuesPrintAsNumbersWordsAndAtLeast)
{
    struct Case {
        float v;
        const char *unknownText;
        const char *pattern;
        // -1 asks for no rounding to significant figures.
        int16_t sig;
        const char *text;
    } cases[] = {
        {U, "?", "", -1, "?"},
        {U, "", "0.00", -1, ""},
        {-34.5f, "", "0.0", -1, ">2.5"},
        {-34.5f, "", "0.00", -1, ">2.50"},
        {-44.5f, "", "", -1, ">12.5"},
        {NV::Yes1, "", "", -1, "Yes"},
        {NV::No1, "", "", -1, "No"},
        {NV::NA, "", "0.0", -1, "NA"},
        {NV::High, "", "", -1, "High"},
        {-3, "", "", -1, "?-3?"},
        {12.5f, "", "", -1, "12.5"},
        {1.0f / 3, "", "", -1, "0.3333333"},
        {0, "", "0.00", -1, "0.00"},
        {1234, "", "", 2, "1200"},
        {0.01234f, "", "", 2, "0.012"},
        {98765, "", "", 2, "99000"},
        {NV::Yes, "", "", 2, "Yes"},
        {-1266.5f, "", "", 2, ">1200"},
        {-32.0004f, "?", "", 1, "?"}, // a bound that rounds to nothing is unknown
        {std::numeric_limits<float>::quiet_NaN(), "?", "", -1, "?"},
        {std::numeric_limits<float>::infinity(), "?", "0.0", -1, "?"},
    };
    // A bound is decoded before it is rounded: -1266.5 is at least 1234.5, which at two figures
    // prints as >1200. A code with no word, such as -3, prints between question marks, so it can't
    // be taken for an amount.
    for (const auto &c : cases)
        EXPECT_EQ(NutValToText(c.v, QString::fromUtf8(c.unknownText), QString::fromUtf8(c.pattern), c.sig),
                  QString::fromUtf8(c.text))
            << c.v << " " << c.pattern << " " << c.sig;

    // Switched on only after the table, which expects Yes1 and No1 to print as plain Yes and No.
    DebugMod::DeveloperMode = true;
    EXPECT_EQ(NutValToText(NV::Yes1, {}, {}, -1), QStringLiteral("Yes1"));
    EXPECT_EQ(NutValToText(NV::No1, {}, {}, -1), QStringLiteral("No1"));
}

TEST_F(ValueTexts, RoundingSendsHalvesToTheEvenDigit)
{
    // 0.125 and 0.135 are both halves at two places as typed: one goes down to 0.12, the other up
    // to 0.14, each to an even last digit.
    EXPECT_EQ(RoundNutVal(0.125f, 2), 0.12f);
    EXPECT_EQ(RoundNutVal(0.135f, 2), 0.14f);
    EXPECT_EQ(RoundNutVal(2.675f, 2), 2.68f); // the decimal half the user typed, not the binary value below it
    EXPECT_EQ(RoundNutVal(2.5f, 0), 2.0f);
    EXPECT_EQ(RoundNutVal(3.5f, 0), 4.0f);
    EXPECT_EQ(RoundNutVal(0.5f, 0), 0.0f);
    EXPECT_EQ(RoundNutVal(1234.5f, -1), 1230.0f);
    EXPECT_EQ(RoundNutVal(-40, 2), -40);
    EXPECT_EQ(RoundNutVal(-8, 2), -8);

    EXPECT_EQ(FormatNutVal(1234.5f, {}, 0, -1), QStringLiteral("1234"));
    EXPECT_EQ(FormatNutVal(12.5f, {}, 2, -1), QStringLiteral("12.50"));
    EXPECT_EQ(FormatNutVal(99.996f, {}, 2, -1), QStringLiteral("100.00"));
    // Decimals and figures together round once, at the coarser place.
    EXPECT_EQ(FormatNutVal(1.449f, {}, 1, 3), QStringLiteral("1.4"));
    // Rounding twice would give 12.5 for three figures and then 12, the even neighbour; one
    // rounding at the units gives 13.
    EXPECT_EQ(FormatNutVal(12.53f, {}, 0, 3), QStringLiteral("13"));
    EXPECT_EQ(FormatNutVal(3016.5f, {}, 0, 3), QStringLiteral("3020"));
    EXPECT_EQ(FormatNutVal(ToPartialNutVal(1.449f), {}, 1, 3), QStringLiteral(">1.4"));
    EXPECT_EQ(FormatNutVal(0.000004f, {}, 9, -1), QStringLiteral("0.00000")); // any other count: five decimals
    EXPECT_EQ(NutValToText(1234567, {}, QStringLiteral("#,##0"), -1), QStringLiteral("1,234,567"));
}

TEST_F(ValueTexts, PatternsShowTheValueAsHeld)
{
    // A float is a binary value: what a pattern shows is rounded from every digit
    // of it, and only a value exactly halfway goes to the even digit.
    struct Case {
        float v;
        int16_t decimals;
        const char *text;
    } cases[] = {
        {12.345f, 2, "12.35"},   // held as 12.3450003
        {2.675f, 2, "2.67"},     // held as 2.67499995
        {1.015f, 2, "1.01"},     // held as 1.01499999
        {0.125f, 2, "0.12"},     // exactly half: the even digit
        {0.375f, 2, "0.38"},     // exactly half: the even digit
        {2.5f, 0, "2"},          {3.5f, 0, "4"},
        {0.1f, 5, "0.10000"},    // held as 0.100000001
        {16777215.0f, 1, "16777215.0"},
        {1e-40f, 3, "0.000"},    // a subnormal
        {3.4e38f, 0, "339999995214436424907732413799364296704"},
        {-36.675f, 2, ">4.67"},  // the bound of a partial sum (4.67499924)
    };
    // The 3.4e38 case wants all 39 digits of the held value, with no exponent and no cut to the
    // usual seven digits.
    for (const auto &c : cases)
        EXPECT_EQ(FormatNutVal(c.v, {}, c.decimals, -1), QString::fromUtf8(c.text)) << c.v << " " << c.decimals;
    EXPECT_EQ(FormatNutVal(2.675f, {}, 2, -1, QLocale::c()), QStringLiteral("2.67"));

    // The rounding routines keep rounding the number as typed.
    EXPECT_EQ(RoundNutVal(2.675f, 2), 2.68f);
    // RoundNutVal turns 2.675 into 2.68 before formatting, while formatting the unrounded float
    // gives 2.67, so rounding first changes the last digit.
    EXPECT_EQ(FormatNutVal(RoundNutVal(2.675f, 2), {}, 2, -1), QStringLiteral("2.68"));
    // Significant figures round first, then the pattern shows what they left.
    EXPECT_EQ(NutValToText(2.675f, {}, QStringLiteral("0.00"), 3), QStringLiteral("2.68"));
}

TEST_F(ValueTexts, SignificantFigureBands)
{
    struct Case {
        float v;
        int16_t n;
        // A half at the last kept figure goes to the even digit: 0.25 to 0.2, 0.35 to 0.4, 150 to
        // 200. Zero has no leading figure and stays 0, and a status is returned as it is.
        float expected;
    } cases[] = {
        {10, 1, 10},          {2.5e8f, 2, 2.5e8f}, {1234, 2, 1200}, {98765, 2, 99000}, {0.01234f, 2, 0.012f},
        {0.25f, 1, 0.2f},     {0.35f, 1, 0.4f},    {150, 1, 200},   {0.0005f, 3, 0.0005f}, {0, 2, 0},
        {123456789.0f, 3, 123500000.0f}, {NV::Maybe, 2, NV::Maybe},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoundToSigFigs(c.v, c.n), c.expected) << c.v << " to " << c.n;
}

TEST_F(ValueTexts, StandardTextOfASingle)
{
    // Seven significant digits are kept, so 16777216 becomes 16777220 even though the float holds
    // it exactly.
    EXPECT_EQ(SingleToText(16777216), QStringLiteral("16777220"));
    EXPECT_EQ(SingleToText(2.5e20f), QStringLiteral("2.5E+20"));
    EXPECT_EQ(SingleToText(1e-6f), QStringLiteral("1E-06"));
    EXPECT_EQ(SingleToText(0.00012f), QStringLiteral("0.00012"));
    EXPECT_EQ(SingleToText(-3), QStringLiteral("-3"));
}

TEST_F(ValueTexts, TypedValuesRead)
{
    struct Case {
        const char *text;
        // Text that can't be read gives unknown, not 0. A typed -3 is unknown too, so an encoded
        // status can't be entered as a number. Group separators are refused, so 1,200 reads
        // neither as 1200 nor as 1.2. A star alone counts as 1 and is otherwise skipped, as in *2
        // and *yes.
        float v;
    } cases[] = {
        {"", U},           {"  ", U},          {"12.5", 12.5f},    {" 7 ", 7},       {"-3", U},
        {"yes", NV::Yes},  {"Maybe", NV::Maybe}, {"contains", NV::Maybe}, {"free", NV::SF}, {"line", NV::SL},
        {"*", 1},          {"*2", 2},          {"*yes", NV::Yes},  {"No", NV::No},   {"nope", NV::No},
        // the system's own words, whole
        {"Trace", NV::Trace}, {"NA", NV::NA},  {"na", NV::NA},     {"SF", NV::SF},   {"SL", NV::SL},
        {"Yes1", NV::Yes1}, {"Y1", NV::Yes1},  {"No1", NV::No1},   {"N1", NV::No1},
        {"xyz", U},        {"1e40", U},        {"nan", U},         {"inf", U},       {"1,200", U},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NutValFromText(QString::fromUtf8(c.text)), c.v) << c.text;

    EXPECT_EQ(NutValFromNumericText(QStringLiteral("3.5")), 3.5f);
    EXPECT_EQ(NutValFromNumericText(QStringLiteral("Yes")), U);
    EXPECT_EQ(NutValFromNumericText(QString()), U);
}

TEST_F(ValueTexts, FractionsAndDatabaseValues)
{
    struct Case {
        const char *text;
        // Both parts must be numbers with at most one slash between them; a zero divisor gives
        // unknown, and a plain number reads as itself.
        float v;
    } fractions[] = {{"3/4", 0.75f}, {"1/0", U}, {"1/2/3", U}, {"Yes", U}, {"/2", U}, {"", U}, {"2", 2}};
    for (const auto &c : fractions)
        EXPECT_EQ(NutValFromFractionText(QString::fromUtf8(c.text)), c.v) << c.text;

    EXPECT_EQ(NutValFromVariant(Variant()), U);
    EXPECT_EQ(NutValFromVariant(Variant::Null()), U);
    EXPECT_EQ(NutValFromVariant(Variant(12.5)), 12.5f);
    // -1 is the encoding of Yes, but a negative number from the database must not turn into a
    // status.
    EXPECT_EQ(NutValFromVariant(Variant(int32_t(-1))), U);
    EXPECT_EQ(NutValFromVariant(Variant(QStringLiteral("7.5"))), 7.5f);
    EXPECT_EQ(NutValFromVariant(Variant(QStringLiteral("abc"))), U);
    // Finite as a double but too large for a float, so it must become unknown and not infinity.
    EXPECT_EQ(NutValFromVariant(Variant(1e300)), U);
    EXPECT_EQ(NutValFromVariant(Variant(std::numeric_limits<double>::quiet_NaN())), U);
}

TEST_F(ValueTexts, QuantityTextsSplitIntoAmountAndMeasure)
{
    struct Case {
        const char *text;
        // The number ends at the first blank, so a mixed number is cut apart: 1 1/2 cup gives 1
        // and 1/2 cup. Without a leading number the whole text is the measure; dk counts as a
        // number only in small letters.
        const char *number;
        const char *measure;
    } cases[] = {
        {"  2.5 kg ", "2.5", "kg"}, {"1 1/2 cup", "1", "1/2 cup"}, {"dk cup", "dk", "cup"},
        {"DK cup", "", "DK cup"},   {"cup", "", "cup"},            {"", "", ""},
    };
    for (const auto &c : cases) {
        QString number, measure;
        SplitQuantityText(QString::fromUtf8(c.text), number, measure);
        EXPECT_EQ(number, QString::fromUtf8(c.number)) << c.text;
        EXPECT_EQ(measure, QString::fromUtf8(c.measure)) << c.text;
    }

    struct Parsed {
        const char *text;
        float amount;
        const char *measure;
    } parsed[] = {{"2 cups", 2, "cups"}, {"1/2 cup", 0.5f, "cup"}, {"dk slice", U, "slice"}, {"cup", U, "cup"}};
    for (const auto &c : parsed) {
        // Not initialized, so ParseQuantityText has to set it even for cup, which has no number
        // and expects unknown.
        NutVal amount;
        QString measure;
        ParseQuantityText(QString::fromUtf8(c.text), amount, measure);
        EXPECT_EQ(amount, c.amount) << c.text;
        EXPECT_EQ(measure, QString::fromUtf8(c.measure)) << c.text;
    }
}

TEST_F(ValueTexts, TypedQuantitiesReadAsPeopleWriteThem)
{
    const struct {
        const char *text;
        // Unlike SplitQuantityText, a whole number and a following fraction stay together: 1 1/2
        // gives 1 + 0.5 = 1.5, with the blanks between them reduced to one. A fraction doesn't
        // join a decimal, so 1.5 1/2 stops at 1.5. The number text can be present while the amount
        // is unknown, as for -2.
        const char *number;
        float amount;
        const char *measure;
    } cases[] = {
        {"2 cup", "2", 2, "cup"},
        {" 2.5 kg ", "2.5", 2.5f, "kg"},
        {"100g", "100", 100, "g"},
        {"50%", "50", 50, "%"},
        {"1/2 cup", "1/2", 0.5f, "cup"},
        {"1 1/2 cup", "1 1/2", 1.5f, "cup"},
        {"1  1/2  cups", "1 1/2", 1.5f, "cups"},
        {"2 3/4 tbsp", "2 3/4", 2.75f, "tbsp"},
        {"1 1/2cup", "1 1/2", 1.5f, "cup"},
        {"2 1/2 small (1-1/2\" dia)", "2 1/2", 2.5f, "small (1-1/2\" dia)"},
        {"1 1/2", "1 1/2", 1.5f, ""},
        {"1 1/2 ", "1 1/2", 1.5f, ""},
        // Not a whole number and a fraction: the number ends where it did.
        {"1 1/0 cup", "1", 1, "1/0 cup"},
        {"1 1/2/3 cup", "1", 1, "1/2/3 cup"},
        {"1.5 1/2 cup", "1.5", 1.5f, "1/2 cup"},
        {"1 1", "1", 1, "1"},
        {"1 1/", "1", 1, "1/"},
        {"2 slice (1/8 of a cake)", "2", 2, "slice (1/8 of a cake)"},
        {"dk cup", "dk", U, "cup"},
        {"-2 g", "-2", U, "g"},
        {"cup", "", U, "cup"},
        {"", "", U, ""},
    };
    for (const auto &c : cases) {
        const TypedQuantity typed = ReadTypedQuantity(QString::fromUtf8(c.text), QLocale::c());
        EXPECT_EQ(typed.number, QString::fromUtf8(c.number)) << c.text;
        EXPECT_EQ(typed.amount, c.amount) << c.text;
        EXPECT_EQ(typed.measure, QString::fromUtf8(c.measure)) << c.text;
    }
}

TEST_F(ValueTexts, FrequencyLettersGiveTimesADay)
{
    struct Case {
        const char *text;
        // Times a day: 3w is 3 / 7, F counts 14 days, Y 365, and M the days passed in the call, 28
        // here. N4 gives 1 / 4, but N0 gives 0 and not a division by zero. An empty text means
        // once a day, while text that can't be read is unknown.
        float factor;
    } cases[] = {
        {"", 1},        {"yes", 1},        {"no", 0},        {"2D", 2},        {"3w", 3.0f / 7}, {"W", 1.0f / 7},
        {"2F", 2.0f / 14}, {"M", 1.0f / 28}, {"4Y", 4.0f / 365}, {"50%", 0.5f}, {"N4", 0.25f},   {"N0", 0},
        {"N", U},       {"2 days", U},     {"0.5", 0.5f},    {"often", U},
        // a negative or non-finite frequency is not a frequency
        {"-2D", U},     {"-1", U},         {"-3W", U},       {"1e39D", U},     {"N-2", U},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FrequencyFactor(QString::fromUtf8(c.text), 28), c.factor) << c.text;
    // Positions count from 1, which leaves 0 free to mean not found: W is the third character.
    EXPECT_EQ(FindFirstOf(QStringLiteral("12W"), QStringLiteral("DWFMY%")), 3);
    EXPECT_EQ(FindFirstOf(QStringLiteral("12"), QStringLiteral("DWFMY%")), 0);
}

TEST_F(ValueTexts, CommaDecimalLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    EXPECT_EQ(NutValToText(12.5f, {}, {}, -1), QStringLiteral("12,5"));
    EXPECT_EQ(FormatNutVal(2.5f, {}, 2, -1), QStringLiteral("2,50"));
    // Patterns are written with a dot for decimals whatever the locale; only the output follows
    // it, so 0.0 gives >2,5.
    EXPECT_EQ(NutValToText(-34.5f, {}, QStringLiteral("0.0"), -1), QStringLiteral(">2,5"));
    EXPECT_EQ(NutValToText(1234567, {}, QStringLiteral("#,##0"), -1), QStringLiteral("1.234.567"));
    EXPECT_EQ(NutValFromText(QStringLiteral("12,5")), 12.5f);
    EXPECT_EQ(NutValFromText(QStringLiteral("12.5")), U); // a group separator, never a decimal point
    EXPECT_EQ(NutValFromFractionText(QStringLiteral("1,5/3")), 0.5f);
    EXPECT_EQ(FrequencyFactor(QStringLiteral("0,5D"), 28), 0.5f);
    NutVal amount;
    QString measure;
    ParseQuantityText(QStringLiteral("1,5 Tassen"), amount, measure);
    EXPECT_EQ(amount, 1.5f);
    // Stored texts are read and written the same whatever the user's locale.
    EXPECT_EQ(NutValToText(12.5f, {}, {}, -1, QLocale::c()), QStringLiteral("12.5"));
    EXPECT_EQ(NutValFromText(QStringLiteral("12.5"), QLocale::c()), 12.5f);
    // No locale is passed, yet the dot is read as a decimal point while German is the default.
    EXPECT_EQ(NutValFromVariant(Variant(QStringLiteral("7.5"))), 7.5f);
}

} // namespace

} // namespace ValueTextsTest
