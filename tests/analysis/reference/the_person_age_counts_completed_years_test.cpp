// A date of birth as the user types it, the age it gives on a day, and which
// dates of birth the pane accepts; dates follow the user's short-date order.
#include "analysis/reference/PersonRecord.h"

#include <gtest/gtest.h>

namespace the_person_age_counts_completed_years_test {

using namespace PersonRecord;

// The first two locales share a language and differ only in territory, which decides the order:
// "12/03/1975" is 12 March for the first and 3 December for the second.
const QLocale kDayFirst(QLocale::English, QLocale::Australia);
const QLocale kMonthFirst(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// A value of another type gives an invalid date instead of being converted, so a Null or a text
// cannot pass for the expected date.
QDate DateOf(const Variant &value)
{
    return value.Type() == VarType::Date ? value.ToDate().ToDateTime().date() : QDate();
}

TEST(PersonAge, TheAgeIsInCompletedYearsSoTheBirthdayCounts)
{
    const QDate born(1980, 12, 31);
    struct Case {
        QDate today;
        float age;
    };
    // The difference in years counts in full only from the birthday on: 2026 less 1980 is 46, but
    // up to 30 December 2026 one year is taken off, giving 45. The day of birth itself gives 0,
    // which is a real age and differs from -32 for none.
    const Case cases[] = {{QDate(2026, 1, 1), 45},   {QDate(2026, 12, 30), 45}, {QDate(2026, 12, 31), 46},
                          {QDate(1980, 12, 31), 0},  {QDate(1981, 12, 30), 0},  {QDate(1981, 12, 31), 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(AgeOn(born, c.today), c.age);
    }
    // Born on 29 February: a common year's birthday comes on 1 March.
    EXPECT_EQ(AgeOn(QDate(2000, 2, 29), QDate(2025, 2, 28)), 24);
    // 2025 less 2000 is 25. On 28 February the 29th has not been reached, so the age is still 24;
    // on 1 March it has been passed.
    EXPECT_EQ(AgeOn(QDate(2000, 2, 29), QDate(2025, 3, 1)), 25);
    // No date, or one still to come, gives no age.
    EXPECT_EQ(AgeOn(QDate(), QDate(2026, 1, 1)), -32);
    // Born one day after the given day: the result is -32, not a negative age or 0.
    EXPECT_EQ(AgeOn(QDate(2026, 1, 2), QDate(2026, 1, 1)), -32);
}

TEST(PersonAge, TheTypedDateOfBirthWinsOverTheAgeText)
{
    PersonFields f;
    f.Age = QStringLiteral("30");
    f.DOB = QStringLiteral("31.12.1980");
    EXPECT_EQ(AgeOfPerson(f, QDate(2026, 1, 1), kDayFirst), 45);
    EXPECT_EQ(AgeOfPerson(f, QDate(2026, 12, 31), kDayFirst), 46);
    // A date of birth that cannot be read does not fall back to the age text: Age still holds
    // "30", yet the result is -32. Only an empty date of birth lets the age text count.
    f.DOB = QStringLiteral("not a date");
    EXPECT_EQ(AgeOfPerson(f, QDate(2026, 1, 1), kDayFirst), -32);
    f.DOB.clear();
    EXPECT_EQ(AgeOfPerson(f, QDate(2026, 1, 1), kDayFirst), 30);
    f.Age.clear();
    EXPECT_EQ(AgeOfPerson(f, QDate(2026, 1, 1), kDayFirst), -32);
}

TEST(PersonAge, DatesAreReadInTheLocalesOrderWithDotsAsSlashes)
{
    struct Case {
        const char *text;
        const QLocale *locale;
        QDate date; // invalid for none
    };
    // Impossible dates such as 31/02 and 13/13 are refused, not rolled over into the next month or
    // swapped into another order. Exactly three parts are needed, and two-digit years are
    // completed: 75 gives 1975 and 05 gives 2005.
    const Case cases[] = {
        {"12.03.1975", &kDayFirst, QDate(1975, 3, 12)},
        {"12/03/1975", &kDayFirst, QDate(1975, 3, 12)},
        {"3.7.1960", &kDayFirst, QDate(1960, 7, 3)},
        {" 3/7/1960 ", &kDayFirst, QDate(1960, 7, 3)},
        {"12/03/75", &kDayFirst, QDate(1975, 3, 12)},
        {"12/03/05", &kDayFirst, QDate(2005, 3, 12)},
        {"12/03/1975", &kMonthFirst, QDate(1975, 12, 3)},
        {"12.03.1975", &kGerman, QDate(1975, 3, 12)},
        {"31/02/1990", &kDayFirst, QDate()},
        {"13/13/1990", &kDayFirst, QDate()},
        {"abc", &kDayFirst, QDate()},
        {"", &kDayFirst, QDate()},
        {"1/2", &kDayFirst, QDate()},
        {"1/2/3/4", &kDayFirst, QDate()},
        {"-1/2/1990", &kDayFirst, QDate()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // A refused text gives a Null value, which callers can tell from a date by its type.
        const Variant value = str2date(QString::fromUtf8(c.text), *c.locale);
        if (c.date.isValid())
            EXPECT_EQ(DateOf(value), c.date);
        else
            EXPECT_TRUE(value.IsNull());
    }
}

TEST(PersonAge, DatesAreWrittenWithTwoDigitDayAndMonthAndTheWholeYear)
{
    // One stored date is written three ways, so order and separator come from the locale passed to
    // Date2Str and not from the text that was typed.
    const Variant march12 = str2date(QStringLiteral("12.03.1975"), kDayFirst);
    EXPECT_EQ(Date2Str(march12, kDayFirst), QStringLiteral("12/03/1975"));
    EXPECT_EQ(Date2Str(march12, kMonthFirst), QStringLiteral("03/12/1975"));
    EXPECT_EQ(Date2Str(march12, kGerman), QStringLiteral("12.03.1975"));
    // No date, the date 0, a number or a text that is no date give the empty text.
    EXPECT_EQ(Date2Str(str2date(QStringLiteral("abc"), kDayFirst), kDayFirst), QString());
    EXPECT_EQ(Date2Str(Variant(DateValue{}), kDayFirst), QString());
    EXPECT_EQ(Date2Str(Variant(), kDayFirst), QString());
    // A number is not taken as a date, while the text on the next line is first read as one and
    // then written in full: "3.7.1960" becomes "03/07/1960".
    EXPECT_EQ(Date2Str(Variant(27465.0), kDayFirst), QString());
    EXPECT_EQ(Date2Str(Variant(QStringLiteral("3.7.1960")), kDayFirst), QStringLiteral("03/07/1960"));
}

TEST(PersonAge, AValidDateOfBirthIsOneTo119CalendarYearsBack)
{
    // Only the calendar years are compared; the month and day of today play no part. From 2026 the
    // accepted years are 2025 back to 1907. So 31/12/2025 passes although no year is completed,
    // and 31/12/1906 fails although the completed age would be 119.
    const QDate today(2026, 6, 15);
    struct Case {
        const char *text;
        bool valid;
    };
    const Case cases[] = {{"01/01/2026", false}, {"31/12/2026", false}, {"01/01/2027", false},
                          {"31/12/2025", true},  {"01/01/2025", true},  {"01/01/1907", true},
                          {"31/12/1907", true},  {"31/12/1906", false}, {"  ", false},
                          {"abc", false},        {"", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidDOB(QString::fromUtf8(c.text), today, kDayFirst), c.valid);
    }
}

} // namespace the_person_age_counts_completed_years_test
