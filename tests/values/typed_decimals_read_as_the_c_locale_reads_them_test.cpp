// Amounts typed and stored as plain decimals ("100", "12.5", "0.0001") read as
// exactly the value the C locale's own number reading gives, to the last bit:
// every length up to and past fifteen digits, every place of the dot, leading
// zeros, and the texts beside them that are not plain decimals.
#include "values/NutValText.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <random>

namespace TypedDecimalsTest {

using namespace CalcFunctions;

namespace {

// The value through the locale alone, as a typed amount reads when it is a number.
bool LocaleReading(const QString &text, float &value)
{
    QLocale strict = QLocale::c();
    strict.setNumberOptions(strict.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double d = strict.toDouble(text.trimmed(), &ok);
    if (!ok)
        return false;
    value = (!std::isfinite(d) || d < 0 || d > FLT_MAX) ? NV::Unknown : d == 0 ? 0.0f : static_cast<float>(d);
    return true;
}

void ExpectSameAsLocale(const QString &text)
{
    float expected = 0;
    if (!LocaleReading(text, expected))
        return;
    const float read = NutValFromText(text, QLocale::c());
    EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(expected)) << text.toStdString();
    EXPECT_EQ(std::bit_cast<uint32_t>(NutValFromNumericText(text, QLocale::c())), std::bit_cast<uint32_t>(expected))
        << text.toStdString();
}

} // namespace

TEST(TypedDecimals, ChosenTextsReadAsTheLocaleReadsThem)
{
    for (const char *text :
         {"0", "1", "100", "12.5", "0.5", "0.1", "0.2", "0.3", "0.7", "1.1", "2.675", "0.0001", "1.005",
          "123456789012345", "999999999999999", "99999999999999.9", "0.00000000000001", "9.99999999999999",
          "1234567890123456", "12345678901234567", "9007199254740993", "0.000000000000001", "00", "007", "00.5",
          ".5", "5.", "1e5", "1E-3", "+5", "-0", " 12.5 ", "12.50", "1,5", "1,000", "3.4028235e38", "340282356779733661637539395458142568448",
          "16777217", "16777216.5", "0.30000000000000004", "4.35", "28.35", "453.592"})
        ExpectSameAsLocale(QString::fromLatin1(text));
}

TEST(TypedDecimals, EveryLengthAndPlaceOfTheDotReadsAsTheLocaleReadsIt)
{
    std::mt19937_64 draw(54);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int length = 1; length <= 18; ++length) {
        for (int dot = -1; dot <= length; ++dot) {
            for (int n = 0; n < 400; ++n) {
                QString text;
                for (int i = 0; i < length; ++i) {
                    if (i == dot)
                        text += QLatin1Char('.');
                    text += QChar(u'0' + digit(draw));
                }
                if (dot == length)
                    text += QLatin1Char('.');
                ExpectSameAsLocale(text);
            }
        }
    }
}

// A decimal exactly halfway between two neighbouring values goes to the even one,
// as the locale's reading does; a reading off by the last bit of a double goes
// the other way.
TEST(TypedDecimals, TextsHalfwayBetweenTwoValuesReadAsTheLocaleReadsThem)
{
    std::mt19937_64 draw(5454);
    for (int fractionBits = 1; fractionBits <= 7; ++fractionBits) {
        const double spacing = std::ldexp(1.0, -fractionBits);
        const double low = std::ldexp(1.0, 23 - fractionBits);
        std::uniform_int_distribution<int64_t> step(0, int64_t(low / spacing) - 1);
        for (int n = 0; n < 3000; ++n) {
            const double halfway = low + double(step(draw)) * spacing + spacing / 2;
            ExpectSameAsLocale(QString::number(halfway, 'f', fractionBits + 1));
        }
    }
}

} // namespace TypedDecimalsTest
