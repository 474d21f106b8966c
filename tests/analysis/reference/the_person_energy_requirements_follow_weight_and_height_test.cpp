// The person's energy requirements and reference tables from the source: the
// requirement at the measured weight, at a body-mass index of 22 and the one
// that applies, the measured resting rate, and what no source leaves.
#include "analysis/reference/PersonRecord.h"

#include "PersonFakeSource.h"

#include <gtest/gtest.h>
#include <cmath>

namespace the_person_energy_requirements_follow_weight_and_height_test {

using namespace PersonRecord;
using PersonTest::FakeReferenceSource;

// A fixed day passed in as today, so that no result depends on the date on which the test runs.
const QDate kToday(2026, 6, 15);

// Builds a person from the texts of the boxes, not pregnant and moderately active. The date of
// birth, the measured rate and the method stay at their defaults unless a test sets them.
PersonFields Person(const char *sex, const char *age, const char *height, const char *weight)
{
    PersonFields f;
    f.Sex = QString::fromUtf8(sex);
    f.Age = QString::fromUtf8(age);
    f.PHeight = QString::fromUtf8(height);
    f.Weight = QString::fromUtf8(weight);
    f.Pregnancy = QStringLiteral("Not Pregnant");
    f.EENAme = QStringLiteral("Moderate");
    return f;
}

// Float results within a relative error of 1e-6 (the unknown value exactly).
void ExpectNear(float actual, float expected, const char *what)
{
    SCOPED_TRACE(what);
    // -32 means unknown and is not a measurement, so it must match exactly. For real values the
    // margin scales with size: at 13491.2 it is about 0.013, wide enough for float rounding.
    if (expected == -32.0f)
        EXPECT_EQ(actual, -32.0f);
    else
        EXPECT_LE(std::fabs(actual - expected), std::fabs(expected) * 1e-6f) << actual << " against " << expected;
}

// Fixture with a fake source that a test can fill and then ask what it was asked for. The locale
// is fixed because weights, heights and dates are read from text.
class PersonEnergy : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::Australia));
    }
    void TearDown() override { QLocale::setDefault(previous_); }

    FakeReferenceSource source;

private:
    QLocale previous_;
};

// EERM is the requirement at the measured weight, DEER the one at the desirable weight, and EER
// the one that applies. Up to and including a body-mass index of 25 EER is EERM; above it EER is
// DEER, even when DEER is unknown.
TEST_F(PersonEnergy, TheRequirementThatAppliesFollowsTheBodyMassIndex)
{
    struct Case {
        const char *name;
        PersonFields person;
        float bmr, eerm, deer, eer;
        bool isEERM;
        float pal;
    };
    // Worked from the desirable weight: 0.063 x 63.58 + 2.896 = 6.90154, times the activity factor
    // 1.7, times 1000. At the measured 80 kg the same equation gives 7936, and 7936 x 1.7 =
    // 13491.2.
    const float kDEER170 = float((0.063 * 63.58 + 2.896) * 1.7 * 1000); // 11732.6
    PersonFields measured = Person("Female", "25", "165", "60");
    // An entered rate of 6000 is not taken over unchanged: the expected BMR is 5000, and 5000 x
    // 1.6 = 8000 is the requirement. The equations play no part with method 1.
    measured.RMRBox = QStringLiteral("6000");
    measured.EnergyCalculationMethod = 1;
    PersonFields measuredHeavy = measured;
    // 80 kg at 165 cm is an index of about 29.4. The measured method gives no figure for the
    // desirable weight, so the requirement that applies is unknown although EERM is 8000.
    measuredHeavy.Weight = QStringLiteral("80");
    // Without a height the index is unknown, which does not count as above 25, so EERM applies.
    PersonFields noHeight = Person("Male", "25", "", "80");
    PersonFields noRMR = measured;
    // The equations do not step in for the missing rate: every energy value is unknown, and only
    // the activity factor is still found.
    noRMR.RMRBox.clear();
    const Case cases[] = {
        // Desirable weight 1.7 x 1.7 x 22 = 63.58 kg; BMI 27.68 is above 25.
        {"above a BMI of 25 the desirable weight's", Person("Male", "25", "170", "80"), 7936, 13491.2f, kDEER170,
         kDEER170, false, 1.7f},
        // Desirable weight 88 kg.
        {"a BMI of exactly 25 keeps the measured weight's", Person("Male", "25", "200", "100"), 9196, 15633.2f,
         14348, 15633.2f, true, 1.7f},
        {"the measured resting rate", measured, 5000, 8000, -32, 8000, true, 1.6f},
        {"the measured rate above a BMI of 25", measuredHeavy, 5000, 8000, -32, -32, false, 1.6f},
        {"no height: the measured weight's", noHeight, 7936, 13491.2f, -32, 13491.2f, true, 1.7f},
        {"the measured method without a rate", noRMR, -32, -32, -32, -32, true, 1.6f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PersonReferenceValues v = LoadReferenceValues(c.person, &source, false, kToday, {});
        ExpectNear(v.BMR, c.bmr, "BMR");
        ExpectNear(v.EERM, c.eerm, "EERM");
        ExpectNear(v.DEER, c.deer, "DEER");
        ExpectNear(v.EER, c.eer, "EER");
        EXPECT_EQ(v.IsEERM, c.isEERM);
        ExpectNear(v.PAL, c.pal, "PAL");
    }
}

TEST_F(PersonEnergy, TheAgeComesFromTheDateOfBirthInCompletedYears)
{
    // Born 31 December 1996: 29 (the 18 to 30 band) until the birthday, then 30.
    PersonFields f = Person("Male", "", "170", "80");
    // The age box is left empty, so the age can come only from this date and the day passed in as
    // today.
    f.DOB = QStringLiteral("31/12/1996");
    PersonReferenceValues v = LoadReferenceValues(f, &source, false, QDate(2026, 12, 30), {});
    ExpectNear(v.EERM, 13491.2f, "EERM at 29");
    EXPECT_EQ(source.askedAge, 29);
    v = LoadReferenceValues(f, &source, false, QDate(2026, 12, 31), {});
    // At 30 the next band's equation applies: (0.048 x 80 + 3.653) x 1.7 x 1000 = 12738.1, clearly
    // apart from the 13491.2 of the day before.
    ExpectNear(v.EERM, float((0.048 * 80 + 3.653) * 1.7 * 1000), "EERM at 30");
    EXPECT_EQ(source.askedAge, 30);
}

TEST_F(PersonEnergy, TheTablesHoldWhatTheSourceGivesForThePerson)
{
    // Two entries, because "43" is the nutrient that the third argument of the load decides on:
    // false leaves it out of the table, true keeps it.
    source.references[ReferenceSource::RDIKind] = {{QStringLiteral("203"), 64}, {QStringLiteral("43"), 400}};
    source.references[ReferenceSource::EARKind] = {{QStringLiteral("203"), 52}};
    source.references[ReferenceSource::AIKind] = {{QStringLiteral("301"), 2.5f}};
    source.references[ReferenceSource::ULKind] = {{QStringLiteral("310"), 45}};
    source.references[ReferenceSource::SDTMinKind] = {{QStringLiteral("320"), 10}};
    source.references[ReferenceSource::SDTMaxKind] = {{QStringLiteral("321"), 20}};
    // The entry with the unknown value must survive: daily intakes are passed on whole, without
    // dropping -32.
    source.dailyIntakes = {{QStringLiteral("203"), 50}, {QStringLiteral("999"), -32}};
    const PersonFields man = Person("Male", "25", "170", "80");

    PersonReferenceValues v = LoadReferenceValues(man, &source, false, kToday, {});
    EXPECT_EQ(v.RDI, (NutrientValueTable{{QStringLiteral("203"), 64}}));
    EXPECT_EQ(v.EAR, source.references[ReferenceSource::EARKind]);
    EXPECT_EQ(v.AI, source.references[ReferenceSource::AIKind]);
    EXPECT_EQ(v.UL, source.references[ReferenceSource::ULKind]);
    EXPECT_EQ(v.SDTMin, source.references[ReferenceSource::SDTMinKind]);
    EXPECT_EQ(v.SDTMax, source.references[ReferenceSource::SDTMaxKind]);
    EXPECT_EQ(v.DI, source.dailyIntakes);
    // One question for each of the six kinds. It is checked before the further loads below, which
    // ask the source again.
    EXPECT_EQ(source.nrvCalls, 6);
    EXPECT_EQ(source.askedWeight, 80);
    EXPECT_EQ(source.askedSex, QStringLiteral("Male"));

    // Total folate is a reference nutrient only while the folate equivalents are off.
    v = LoadReferenceValues(man, &source, true, kToday, {});
    EXPECT_EQ(v.RDI.value(QStringLiteral("43"), -32), 400);

    // A person the source cannot place gets no reference values.
    v = LoadReferenceValues(Person("", "25", "170", "80"), &source, false, kToday, {});
    EXPECT_TRUE(v.RDI.isEmpty());
    EXPECT_EQ(v.EERM, -32);
    EXPECT_EQ(v.BMR, -32);
}

// Without a source the tables are emptied and the requirements become unknown, but BMR and PAL are
// carried over from the values passed in last. A caller therefore has to hand over its previous
// result, not a blank one.
TEST_F(PersonEnergy, WithoutASourceTheTablesAreEmptyAndTheRatesKeepTheirLastValues)
{
    source.references[ReferenceSource::RDIKind] = {{QStringLiteral("203"), 64}};
    const PersonFields man = Person("Male", "25", "170", "80");
    const PersonReferenceValues before = LoadReferenceValues(man, &source, false, kToday, {});
    // If the first load had given nothing, the empty tables further down would prove nothing.
    ASSERT_FALSE(before.RDI.isEmpty());

    const PersonReferenceValues after = LoadReferenceValues(man, nullptr, false, kToday, before);
    EXPECT_TRUE(after.RDI.isEmpty());
    EXPECT_TRUE(after.DI.isEmpty());
    EXPECT_EQ(after.EERM, -32);
    EXPECT_EQ(after.DEER, -32);
    EXPECT_EQ(after.EER, -32);
    EXPECT_TRUE(after.IsEERM);
    EXPECT_EQ(after.BMR, before.BMR);
    EXPECT_EQ(after.PAL, before.PAL);
}

TEST_F(PersonEnergy, BodyMassIndexAndDesirableWeight)
{
    EXPECT_NEAR(BMI(QStringLiteral("70"), QStringLiteral("175")), 22.857, 0.0005);
    // The text is rounded to a whole number: 70 / 1.75² = 22.857 shows as "23".
    EXPECT_EQ(BMIText(BMI(QStringLiteral("70"), QStringLiteral("175"))), QStringLiteral("23"));
    // Zero would divide by zero, a negative height makes no sense, and 1e39 lies beyond the
    // largest float, about 3.4e38. Each gives the unknown value instead of a number.
    for (const char *height : {"0", "", "abc", "-170", "1e39"})
        EXPECT_EQ(BMI(QStringLiteral("70"), QString::fromUtf8(height)), -32) << height;
    EXPECT_EQ(BMI(QString(), QStringLiteral("175")), -32);
    // A comma is no decimal point here, and a decimal comma reads in a German locale.
    EXPECT_EQ(BMI(QStringLiteral("70,5"), QStringLiteral("175")), -32);
    EXPECT_NEAR(BMI(QStringLiteral("70,5"), QStringLiteral("175"), QLocale(QLocale::German, QLocale::Germany)),
                23.02, 0.005);

    // 1.7 x 1.7 x 22 = 63.58 for a height in centimetres. An unknown height must pass through as
    // -32 and not be squared into a plausible weight.
    EXPECT_NEAR(WeightForBMI(170, 22), 63.58, 1e-4);
    EXPECT_EQ(WeightForBMI(-32, 22), -32);
    EXPECT_EQ(TrimesterFromText(QStringLiteral("Trimester 3")), 3);
    EXPECT_EQ(TrimesterFromText(QStringLiteral("Not Pregnant")), 0);
    EXPECT_EQ(TrimesterFromText(QString()), 0);
}

} // namespace the_person_energy_requirements_follow_weight_and_height_test
