// Case, replace, slicing and loose-value conversions behave as the rest of the
// program expects, including half-to-even rounding and Null handling.
#include "CommonTestSupport.h"

#include "common/TextConversions.h"

using namespace GlobalX;

TEST(TextCase, TitleCaseCapitalisesAfterEverySeparator)
{
    struct Case {
        QString in, out;
    } cases[] = {
        {"mixed NUTS (roasted)-salted, low:fat", "Mixed Nuts (Roasted)-Salted, Low:Fat"},
        {"o'brien's fish", "O'brien's Fish"},
        {"first line\r\nsecond line", "First Line\r\nSecond Line"},
        {"caf\u00e9 [50\u00b0c]{x}!y<z>", "Caf\u00e9 [50\u00b0C]{X}!Y<Z>"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TitleCase(c.in), c.out) << c.in.toStdString();
}

TEST(TextCase, SentenceCaseUpperCasesTheFirstNonSeparator)
{
    struct Case {
        QString in, out;
    } cases[] = {{"(ALL CAPS TEXT)", "(All caps text)"}, {"100g BEEF", "100g beef"}, {"", ""}, {"  ", "  "}};
    for (const Case &c : cases) {
        QString variable = c.in;
        EXPECT_EQ(SentenceCase(variable), c.out);
        EXPECT_EQ(variable, c.out) << "the variable itself changes too";
    }
    EXPECT_EQ(FirstNonSeparatorPosition("(-x"), 3);
    EXPECT_EQ(FirstNonSeparatorPosition("( )"), -1);
    EXPECT_EQ(FirstNonSeparatorPosition(""), -1);
}

TEST(ReplaceFamily, ReplacesIgnoringCaseWithoutSearchingReplacements)
{
    struct Case {
        QString text, sought, replacement, out;
    } cases[] = {
        {"aAa", "a", "b", "bbb"},
        {"abc", "b", "B", "abc"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"     ", "  ", " ", "   "},
        {"Cibolux and CIBOLUX", "cibolux", "Menuvo", "Menuvo and Menuvo"},
        {"none here", "x", "y", "none here"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.sought, c.replacement), c.out) << c.text.toStdString();

    EXPECT_EQ(ReplaceUntilStable("     ", "  ", " "), " ");
    EXPECT_EQ(ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(ReplaceCharacter("C:\\a\\b", "\\", "|"), "C:|a|b");
    EXPECT_EQ(ReplaceCharacter("Banana", "A", "o"), "Bonono");
}

TEST(ReplaceFamily, ReplaceAllHandlesManyHitsInOneSweep)
{
    const QString text = QStringLiteral("ab").repeated(200000);
    const QString out = ReplaceAll(text, "a", "xy");
    EXPECT_EQ(out.size(), 600000);
    EXPECT_TRUE(out.startsWith("xybxyb"));
}

TEST(ReplaceFamily, RunawayReplacementsAreReportedAndStop)
{
    CommonTest::ExpectReports reports;
    EXPECT_EQ(ReplaceCharacter("abc", "b", "B"), "abc");
    EXPECT_TRUE(reports.Has("A-GLB8787"));
    // A replacement that holds the sought text would grow for ever.
    const QString out = ReplaceUntilStable("a", "a", "ab");
    EXPECT_TRUE(reports.Has("A-GX93849384"));
    EXPECT_EQ(out.size(), 1001) << "stops with the text of the 1000th changing pass";
}

TEST(TextSlices, BeforeTokenAndRepeats)
{
    EXPECT_EQ(TextBefore("Key=Value", "="), "Key");
    EXPECT_EQ(TextBefore("KeyValue", "="), "");
    EXPECT_EQ(TextBeforeOrAll("KeyValue", "="), "KeyValue");
    QString rest = "a:b:c";
    EXPECT_EQ(TakeToken(rest, ":"), "a");
    EXPECT_EQ(rest, "b:c");
    rest = "abc";
    EXPECT_EQ(TakeToken(rest, ":"), "abc");
    EXPECT_EQ(rest, "");
    rest = "a::b";
    EXPECT_EQ(TakeToken(rest, "::"), "a");
    EXPECT_EQ(rest, ":b") << "only the separator's first character goes";
    EXPECT_EQ(LineBreaks(2), "\r\n\r\n");
    EXPECT_EQ(LineBreaks(0), "");
    EXPECT_EQ(RepeatText("ab", 3).ToString(), "ababab");
    EXPECT_EQ(RepeatText("ab", -1).ToString(), "");
    QString target = "x";
    AppendRepeated(target, "-", 3);
    EXPECT_EQ(target, "x---");
    EXPECT_EQ(RemoveBlanks(" a b\tc "), "ab\tc");
}

TEST(TextSlices, TrimBlanksTakesOnlyBlanksFromTheEnds)
{
    struct Case {
        QString in, out;
    } cases[] = {
        {"  key = value  ", "key = value"},
        {"\tvalue\t", "\tvalue\t"},
        {" \t value \t ", "\t value \t"},
        {"\u00a0value\u00a0", "\u00a0value\u00a0"},
        {"", ""},
        {"    ", ""},
        {"x", "x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TrimBlanks(c.in), c.out) << c.in.toStdString();
}

TEST(LooseValues, NullAndEmptyFallBackToDefaults)
{
    EXPECT_EQ(NullToText(Variant::Null()), "");
    EXPECT_EQ(NullToText(Variant(int32_t(12))), "12");
    EXPECT_TRUE(TrimOrNull(Variant("   ")).IsNull());
    EXPECT_TRUE(TrimOrNull(Variant::Null()).IsNull());
    EXPECT_EQ(TrimOrNull(Variant(" a ")).ToString(), "a");
    EXPECT_EQ(LongOrDefault(Variant::Null(), -32), -32);
    EXPECT_EQ(LongOrDefault(Variant(""), -32), -32);
    EXPECT_EQ(LongOrDefault(Variant("17"), -32), 17);
    EXPECT_THROW(LongOrDefault(Variant("abc"), 0), CxError);
    EXPECT_EQ(IntegerOrDefault(Variant::Null(), 5), 5);
    try {
        IntegerOrDefault(Variant(""), 5);
        FAIL() << "empty text converted";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::TypeMismatch);
    }
    EXPECT_FLOAT_EQ(SingleOrDefault(Variant("1.5"), 0), 1.5f);
    EXPECT_FLOAT_EQ(SingleOrDefault(Variant(""), 7), 7.0f);
    EXPECT_FLOAT_EQ(SingleOrDefault(Variant(), 7), 0.0f);
    EXPECT_FALSE(ToBoolean(Variant("yes"), false));
    EXPECT_TRUE(ToBoolean(Variant("True"), false));
    EXPECT_TRUE(ToBoolean(Variant::Null(), true));
    EXPECT_EQ(BoolToBit(true), 1);
    EXPECT_FALSE(BitToBool(-1));
    EXPECT_TRUE(BitToBool(1));
    EXPECT_EQ(NonNegative(-4), 0);
    EXPECT_EQ(ZeroIfNegative(4), 4);
}

// Settings hold their switches as texts; an empty or unreadable text keeps the
// caller's default, whichever it is.
TEST(LooseValues, SettingTextsReadAsBooleansOrTheDefault)
{
    struct Case {
        QString text;
        bool withDefaultFalse, withDefaultTrue;
    } cases[] = {
        {QString(), false, true},
        {"", false, true},
        {"   ", false, true},
        {"True", true, true},
        {"true", true, true},
        {"False", false, false},
        {"-1", true, true},
        {"0", false, false},
        {"1", true, true},
        {" 0 ", false, false},
        {"0.5", true, true},
        {"yes", false, true},
        {"garbage", false, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ToBoolean(Variant(c.text), false), c.withDefaultFalse) << '"' << c.text.toStdString() << '"';
        EXPECT_EQ(ToBoolean(Variant(c.text), true), c.withDefaultTrue) << '"' << c.text.toStdString() << '"';
    }
}

TEST(LooseValues, WholeNumberConversionsRoundHalfToEven)
{
    struct Case {
        double in;
        int32_t out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}};
    for (const Case &c : cases) {
        EXPECT_EQ(LongOrDefault(Variant(c.in), 0), c.out) << c.in;
        EXPECT_EQ(IntegerOrDefault(Variant(c.in), 0), c.out) << c.in;
    }
    EXPECT_THROW(IntegerOrDefault(Variant(40000), 0), CxError);
}

TEST(LooseValues, ArrayBoundsNeverFail)
{
    EXPECT_EQ(ArrayCount(Variant(VariantArray())), 0) << "never dimensioned";
    EXPECT_EQ(ArrayCount(Variant("text")), 0);
    EXPECT_EQ(ArrayCount(Variant(VariantArray(VarType::Long, 0, 4))), 5);
    EXPECT_EQ(SafeUBound(Variant(VariantArray())), -1);
    EXPECT_EQ(SafeUBound(Variant(VariantArray(VarType::Long, 0, 4))), 4);
    EXPECT_EQ(SafeUBound(Variant(VariantArray(VarType::Byte, 0, 40000))), -1);
    CommonTest::ExpectReports reports;
    EXPECT_EQ(ArrayCount(Variant(VariantArray(VarType::Byte, 0, 40000))), 0);
    EXPECT_TRUE(reports.Has("A-FD221"));
}
