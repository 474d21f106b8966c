// What the goals grid writes and reads in its cells: a goal's text, which
// typed texts are numbers in the user's locale, the person's reference values
// beside the goals and the energy note of an energy nutrient.
#include "analysis/reference/GoalSets.h"

#include <gtest/gtest.h>

namespace the_goal_grid_texts_show_goals_and_the_persons_values_test {

// The two locales swap the roles of point and comma, so a text has a value only together with its
// locale: "1,000" in English and "1.000" in German both read as 1000.
const QLocale kEnglish(QLocale::English, QLocale::Australia);
const QLocale kGerman(QLocale::German, QLocale::Germany);

TEST(GoalGridTexts, AGoalShowsItsNumberAndANegativeGoalNothing)
{
    // A goal of 1234567 comes out without group separators or an exponent, and 0.1f as "0.1"
    // without the extra digits a float gains when widened to double. Every negative here gives an
    // empty text, not only -32.
    struct Case {
        float goal;
        const char *text;
    } cases[] = {{50, "50"}, {2.5f, "2.5"}, {0, "0"}, {1234567.0f, "1234567"}, {0.1f, "0.1"}, {-32, ""}, {-5, ""}};
    for (const Case &c : cases)
        EXPECT_EQ(GoalTexts::GoalText(c.goal, kEnglish), QString::fromLatin1(c.text)) << c.goal;
    EXPECT_EQ(GoalTexts::GoalText(2.5f, kGerman), QStringLiteral("2,5"));
}

TEST(GoalGridTexts, TypedTextsAreNumbersByTheUsersLocale)
{
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it is refused
    // while "3.4e38" passes. A sign, outer spaces and group separators are accepted; a unit after
    // the number is not.
    struct Case {
        const QLocale &locale;
        const char *text;
        bool isNumber;
        float value;
    } cases[] = {
        {kEnglish, "50", true, 50},         {kEnglish, " 2.5 ", true, 2.5f},  {kEnglish, "-5", true, -5},
        {kEnglish, "+7", true, 7},          {kEnglish, "1,000", true, 1000},   {kEnglish, "1e3", true, 1000},
        {kEnglish, "0", true, 0},           {kEnglish, "abc", false, -32},     {kEnglish, "", false, -32},
        {kEnglish, "5 g", false, -32},      {kEnglish, "1e39", false, -32},    {kEnglish, "-1e39", false, -32},
        {kEnglish, "inf", false, -32},      {kEnglish, "nan", false, -32},     {kGerman, "2,5", true, 2.5f},
        {kGerman, "1.000", true, 1000},     {kEnglish, "3.4e38", true, 3.4e38f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from 99 shows that a refused text still writes the value: it must come back as
        // -32, not stay as the caller left it.
        float value = 99;
        EXPECT_EQ(GoalTexts::ReadGoal(QString::fromLatin1(c.text), value, c.locale), c.isNumber);
        EXPECT_FLOAT_EQ(value, c.value);
    }
}

TEST(GoalGridTexts, ReferenceCellsShowKnownValuesABlankForUnknownAndStatusWords)
{
    // The cells come in the order EAR, AI, RDI, UL, SDTMin, SDTMax. An unknown value of -32 gives
    // one space, not an empty text, while 0 is known and shows as "0".
    GoalTexts::PersonValues values;
    values.EAR = 100;
    values.AI = -32;
    values.RDI = 2.5f;
    values.UL = -4; // a status code: its word
    values.SDTMin = 0;
    values.SDTMax = 1234.5f;
    EXPECT_EQ(GoalTexts::ReferenceCells(values, kEnglish),
              (QStringList{"100", " ", "2.5", "Trace", "0", "1234.5"}));
    // A default PersonValues has all six values unknown, so the list still has six cells.
    EXPECT_EQ(GoalTexts::ReferenceCells({}, kEnglish), QStringList(6, QStringLiteral(" ")));
}

TEST(GoalGridTexts, AnEnergyNutrientShowsBothEnergyRequirementsWhileEERMIsKnown)
{
    // The EERM alone decides whether there is a note. With it known and the DEER at -32, the
    // DEER's number becomes a space, hence two spaces before the last "kJ". Energies are rounded
    // to whole units: 11732.6 gives 11733.
    struct Case {
        bool isEnergy;
        float eerm;
        float deer;
        const char *note;
    } cases[] = {
        {true, 8700, 9130, " EERM=8700 kJ DEER=9130 kJ"},
        {true, 13491.2f, 11732.6f, " EERM=13491 kJ DEER=11733 kJ"},
        {true, 8000, -32, " EERM=8000 kJ DEER=  kJ"},
        {true, -32, 9130, ""},
        {false, 8700, 9130, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GoalTexts::EnergyNote(c.isEnergy, c.eerm, c.deer, QStringLiteral("kJ"), kEnglish),
                  QString::fromLatin1(c.note))
            << c.note;
}

} // namespace the_goal_grid_texts_show_goals_and_the_persons_values_test
