// The one-line description of the person that reports print after "NRVs based
// on: ", and the texts and key rules of the person details pane.
#include "analysis/reference/PersonRecord.h"

#include <gtest/gtest.h>

namespace the_person_description_names_what_was_entered_test {

using namespace PersonRecord;

TEST(PersonDescription, ThePartsComeInOrderWithoutStraySeparators)
{
    // This person fills every part but the activity. The spaces around the age are trimmed in the
    // result, and the measured rate brings its own leading space, hence the two spaces before
    // "measured" in the expected text.
    PersonFields expectant;
    expectant.Sex = QStringLiteral("Female");
    expectant.Age = QStringLiteral(" 34 ");
    expectant.Weight = QStringLiteral("62");
    expectant.PHeight = QStringLiteral("165");
    expectant.Pregnancy = QStringLiteral("Trimester 2");
    expectant.IsLactating = true;
    expectant.RMRBox = QStringLiteral("6000");
    // The method decides whether the measured rate is named. The man below has the same 6000 in
    // RMRBox but keeps the default method, so his text leaves the rate out.
    expectant.EnergyCalculationMethod = 1;
    PersonFields active = expectant;
    active.EENAme = QStringLiteral("Moderate");
    // Persons with a single part check that no comma comes before the first part or after the
    // last.
    PersonFields weightOnly;
    weightOnly.Weight = QStringLiteral("70");
    PersonFields activityOnly;
    activityOnly.EENAme = QStringLiteral("Moderate");
    PersonFields man;
    man.Sex = QStringLiteral("Male");
    // This text adds no part to the description, unlike a trimester.
    man.Pregnancy = QStringLiteral("not pregnant");
    man.RMRBox = QStringLiteral("6000");

    struct Case {
        const char *name;
        PersonFields person;
        const char *text;
    };
    const Case cases[] = {
        {"everything", expectant,
         "Female, 34years, 62kg, 165cm, Trimester 2, Lactating,  measured RMR is 6000 kJ"},
        {"with an activity before the rate", active,
         "Female, 34years, 62kg, 165cm, Trimester 2, Lactating, Moderate Activity,  measured RMR is 6000 kJ"},
        {"a weight alone", weightOnly, "70kg"},
        {"an activity first", activityOnly, "Moderate Activity"},
        {"not pregnant and the equations' method", man, "Male"},
        {"nothing entered", PersonFields(), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PersonDetails(c.person), QString::fromUtf8(c.text));
    }
}

TEST(PersonDescription, NumberTextsFollowTheLocaleAndTheFloatRange)
{
    const QLocale english(QLocale::English, QLocale::Australia);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char *text;
        bool english, german;
    };
    // A comma counts only as a decimal sign here: "1,500" is refused in English, where it would
    // separate groups, and accepted in German. The sign is not judged, so "-5" is a number, but
    // 1e39 is refused as beyond the float range.
    const Case cases[] = {{"70", true, true},       {"70.5", true, false}, {"70,5", false, true},
                          {"1,500", false, true},   {"", false, false},    {"abc", false, false},
                          {".", false, false},      {"-5", true, true},    {"3e38", true, true},
                          {"1e39", false, false},   {" 70 ", true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumberText(QString::fromUtf8(c.text), english), c.english);
        EXPECT_EQ(IsNumberText(QString::fromUtf8(c.text), german), c.german);
    }
}

TEST(PersonDescription, TheResultBoxesShowWholeKilojoulesAndTwoDecimalFactors)
{
    // The text functions below take no locale, so the test sets the default one. A
    // default-constructed QLocale copies the current default, which is kept here to be put back at
    // the end.
    QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::Australia));
    // Energies are rounded to whole kilojoules and shown without a group separator, so 6500.4
    // gives "6500 kJ" and not "6,500 kJ". A value of -32 gives an empty text without the unit.
    EXPECT_EQ(EnergyText(6500.4f), QStringLiteral("6500 kJ"));
    EXPECT_EQ(EnergyText(13491.2f), QStringLiteral("13491 kJ"));
    EXPECT_EQ(EnergyText(-32), QString());
    EXPECT_EQ(PALText(1.7f), QStringLiteral("1.70"));
    EXPECT_EQ(PALText(-32), QString());
    // The index is rounded, not cut off: 27.68 shows as 28.
    EXPECT_EQ(BMIText(27.68f), QStringLiteral("28"));
    EXPECT_EQ(BMIText(-32), QString());
    EXPECT_EQ(MissingReferenceText(QStringLiteral("Mine.CXX")),
              QStringLiteral("Reference values file not found: Mine.CXX"));
    EXPECT_EQ(MissingReferenceText(QString()), QString());
    // The default locale is shared by the whole process, so later tests would inherit this one if
    // it were not restored. The checks above are EXPECTs, which do not return on failure, so this
    // line is still reached.
    QLocale::setDefault(previous);
}

TEST(PersonDescription, KeysOfTheAgeTheListsAndTheActivity)
{
    // Backspace must pass along with the digits and the point, or a typed age could not be
    // corrected. The message prints the key's code because some of the keys are control
    // characters.
    for (char key : {'0', '9', '.', '\b'})
        EXPECT_TRUE(IsAgeKeyAllowed(key)) << int(key);
    for (char key : {'a', ',', '-', '\r', '\x1b', ' '})
        EXPECT_FALSE(IsAgeKeyAllowed(key)) << int(key);

    const QStringList pregnancy{QStringLiteral("Not Pregnant"), QStringLiteral("Trimester 1"),
                                QStringLiteral("Trimester 2"), QStringLiteral("Trimester 3")};
    // The search ignores case and takes the first match from the top, so 't' finds "Trimester 1"
    // at index 1 and never the later trimesters. No match gives -1.
    EXPECT_EQ(FindByInitial(pregnancy, QLatin1Char('t')), 1);
    EXPECT_EQ(FindByInitial(pregnancy, QLatin1Char('N')), 0);
    EXPECT_EQ(FindByInitial(pregnancy, QLatin1Char('x')), -1);
    EXPECT_EQ(FindByInitial({QStringLiteral("Male"), QStringLiteral("Female")}, QLatin1Char('f')), 1);

    // Whether a digit is allowed depends on the text already in the box: '1' passes beside "1.7"
    // but not beside "Moderate". The point and backspace (8) pass even beside a word.
    EXPECT_TRUE(IsActivityKeyAllowed('1', QStringLiteral("1.7")));
    EXPECT_TRUE(IsActivityKeyAllowed('.', QStringLiteral("Moderate")));
    EXPECT_TRUE(IsActivityKeyAllowed(8, QStringLiteral("Moderate")));
    EXPECT_FALSE(IsActivityKeyAllowed('1', QStringLiteral("Moderate")));
    EXPECT_FALSE(IsActivityKeyAllowed('q', QString()));

    // The whole word is compared without regard to case, so "female" is known but the initial "F"
    // is not.
    EXPECT_TRUE(IsKnownSex(QStringLiteral("female")));
    EXPECT_TRUE(IsKnownSex(QStringLiteral("MALE")));
    EXPECT_FALSE(IsKnownSex(QStringLiteral("F")));
    EXPECT_FALSE(IsFemale(QStringLiteral("Male")));
}

} // namespace the_person_description_names_what_was_entered_test
