/*
 * Exercises Variant conversions and comparisons, and the bounds, copying and resizing of
 * VariantArray. Refused conversions and indexes must arrive as CxError, and where the kind of
 * failure matters its number is read back: 94 for Null, 13 for text that is no number, 6 for
 * overflow. The locale tests repeat conversions under German settings, because the text written
 * and read must keep a decimal point there.
 */
#include "common/Variant.h"

#include "TestSupport.h"

#include <cstdio>
#include <gtest/gtest.h>

TEST(Variant, EmptyAndNullAreDifferent)
{
    Variant empty;
    Variant null = Variant::Null();
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty == null);
    EXPECT_EQ(empty.ToString(), QString());
    EXPECT_EQ(empty.ToInt32(), 0);
    try {
        null.ToString();
        FAIL() << "Null converted";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), 94);
        EXPECT_EQ(e.Description(), "Invalid use of Null");
    }
}

TEST(Variant, WholeNumbersRoundHalfToEven)
{
    struct Case {
        double in;
        int32_t out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {3.49, 3}, {-1.5, -2}};
    // A tie goes to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. 3.49 is no tie
    // and goes to the nearest number.
    for (const Case &c : cases)
        EXPECT_EQ(Variant(c.in).ToInt32(), c.out) << c.in;
}

TEST(Variant, OverflowAndTypeMismatch)
{
    EXPECT_THROW(Variant(40000.0).ToInt16(), CxError);
    try {
        Variant(QStringLiteral("abc")).ToDouble();
        FAIL();
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), 13);
    }
    try {
        Variant(70000).ToInt16();
        FAIL();
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), 6);
    }
}

TEST(Variant, TextsAreLocaleIndependent)
{
    // A German default makes the comma Qt's decimal sign, so a conversion using the default locale
    // would fail below. The default is process-wide, hence the reset at the end.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(Variant(QStringLiteral("12.5")).ToDouble(), 12.5);
    EXPECT_EQ(Variant(12.5).ToString(), "12.5");
    EXPECT_EQ(Variant(1.0f / 3.0f).ToString(), "0.3333333");
    EXPECT_EQ(Variant(true).ToString(), "True");
    EXPECT_EQ(Variant(QStringLiteral("&H1F")).ToInt32(), 31);
    QLocale::setDefault(QLocale::c());
}

// The C runtime's numeric locale is the user's once the GUI runtime starts.
TEST(Variant, NumbersAreWrittenWithAPointUnderACommaRuntimeLocale)
{
    TestSupport::CommaNumericLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no German locale can be compiled here";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    // Without this check the test could pass under a runtime locale that writes a point anyway.
    ASSERT_STREQ(probe, "0,5") << "the runtime locale writes a comma";
    EXPECT_EQ(Variant(12.5).ToString(), "12.5");
    EXPECT_EQ(Variant(80.25f).ToString(), "80.25");
    EXPECT_EQ(Variant(1.5e20).ToString(), "1.5E+20");
}

TEST(Variant, DatesCountDaysFrom1899)
{
    // Day 0 is 30 December 1899, so 2.5 is two days later at noon.
    const Variant d(DateValue{2.5});
    EXPECT_EQ(d.ToDate().ToDateTime(), QDateTime(QDate(1900, 1, 1), QTime(12, 0)));
    EXPECT_EQ(d.ToString(), "1900-01-01 12:00:00");
    const Variant parsed(QStringLiteral("2024-02-29"));
    EXPECT_EQ(parsed.ToDate().ToDateTime().date(), QDate(2024, 2, 29));
}

TEST(VariantArray, KeepsLowerBoundAndElementType)
{
    VariantArray a(VarType::Long, 1, 3);
    EXPECT_EQ(a.LBound(), 1);
    EXPECT_EQ(a.UBound(), 3);
    // Set converts to the element type: the text "7" is read back as a Long. Element 1, never set,
    // holds 0.
    a.Set(2, Variant(QStringLiteral("7")));
    EXPECT_EQ(a.At(2), Variant(int32_t(7)));
    EXPECT_EQ(a.At(1), Variant(int32_t(0)));
    EXPECT_THROW(a.At(0), CxError);
    EXPECT_THROW(a.At(4), CxError);

    Variant v(a);
    EXPECT_EQ(v.VarTypeCode(), 8192 + 3);
    Variant copy = v;
    copy.MutableArray().Set(1, Variant(int32_t(9)));
    EXPECT_EQ(v.Array().At(1), Variant(int32_t(0))) << "arrays are values, not shared";
}

TEST(VariantArray, TwoDimensionsAndPreservingResize)
{
    VariantArray a(VarType::Variant, {{0, 2}, {1, 3}});
    a.Set({1, 3}, Variant(QStringLiteral("x")));
    // Resize moves the upper bound of the last dimension, here from 3 to 4, and the new element
    // starts Empty.
    a.Resize(4);
    EXPECT_EQ(a.UBound(2), 4);
    EXPECT_EQ(a.At({1, 3}), Variant(QStringLiteral("x")));
    EXPECT_TRUE(a.At({1, 4}).IsEmpty());
}

TEST(Variant, SharesObjects)
{
    struct Thing : CxObject {
        int n = 3;
    };
    auto t = std::make_shared<Thing>();
    Variant a(std::static_pointer_cast<CxObject>(t));
    Variant b = a;
    EXPECT_EQ(b.ObjectAs<Thing>().get(), t.get());
    EXPECT_TRUE(a == b);
    EXPECT_THROW(Variant(1).ToObject(), CxError);
}
