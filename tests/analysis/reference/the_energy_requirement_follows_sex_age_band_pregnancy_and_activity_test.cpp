// The person's basal metabolic rate and energy requirement from the file's
// equations: the age band, the sex in any case, the activity factor (or a number
// typed in its place), the additions for pregnancy and lactation (an addition
// the file leaves empty makes the requirement unknown), the limits of age and
// weight, the messages that say why there is no figure, and kJ and kcal.
#include "ReferenceFileBuilder.h"

#include "analysis/reference/ReferenceSource.h"
#include "common/MessageBoxes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace the_energy_requirement_follows_sex_age_band_pregnancy_and_activity {

const QString Male = QStringLiteral("Male");
const QString Female = QStringLiteral("Female");
const QString Moderate = QStringLiteral("Moderate");

// Figures are single precision: within a millionth of the value worked by hand.
void ExpectFigure(float actual, double expected)
{
    if (expected == -32)
        EXPECT_EQ(actual, -32.0f);
    else
        EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-6);
}

class EnergyRequirement : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalX::ClearRecordedMessages();
        const QString path = dir_.path() + QStringLiteral("/Reference.CXX");
        ReferenceFileBuilder::Make(path);
        source_.Init(path);
        ASSERT_TRUE(source_.IsLoaded());
    }
    void TearDown() override { EXPECT_TRUE(GlobalX::RecordedMessages().empty()); }

    QTemporaryDir dir_;
    ReferenceSource source_;
};

TEST_F(EnergyRequirement, FollowsTheEquationOfTheSexAndAgeBand)
{
    struct Case {
        float age;
        QString gender;
        float weight;
        int16_t trimester;
        bool lactating;
        QString activity;
        double ee;
    };
    const Case cases[] = {
        {25, Male, 70, 0, false, Moderate, 12420.2},
        {18, Male, 70, 0, false, Moderate, 12420.2},  // a band's first age is in it
        {30, Male, 70, 0, false, Moderate, 11922.1},  // its end is in the next
        {29.99f, Male, 70, 0, false, Moderate, 12420.2},
        {60, Male, 70, 0, false, Moderate, -32},      // no band
        {25, QStringLiteral("mALE"), 70, 0, false, QStringLiteral("MODERATE"), 12420.2},
        {25, Male, 70, 2, true, Moderate, 12420.2},   // a man's requirement has no additions
        {25, Female, 60, 2, true, Moderate, 12609.6},
        {25, QStringLiteral("female"), 60, 2, true, Moderate, 12609.6},
        {25, Female, 60, 0, false, Moderate, 9209.6},
        {25, Female, 60, 3, false, Moderate, 11109.6},
        {25, Female, 60, 0, true, Moderate, 11209.6},
        {25, Female, 60, 1, false, Moderate, -32},    // trimester 1's addition is empty
        {25, Female, 60, 1, true, Moderate, -32},     // and stays unknown with lactation added
        {2, Male, 8, 0, false, Moderate, 3700},       // a direct equation
        {2, Male, 8, 0, false, QString(), 3700},      // takes no activity level
        {25, Male, 70, 0, false, QStringLiteral("1.75"), 12785.5},
        {25, Male, 70, 0, false, QStringLiteral("fast"), -32},
        {25, Male, 70, 0, false, QString(), -32},
        {25, QStringLiteral("F"), 70, 0, false, Moderate, -32},
        {200.5f, Male, 70, 0, false, Moderate, -32},
        {25, Male, 1000, 0, false, Moderate, -32},
        {25, Male, -32, 0, false, Moderate, -32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 kg, trimester %4%5, %6")
                         .arg(c.age)
                         .arg(c.gender)
                         .arg(c.weight)
                         .arg(c.trimester)
                         .arg(c.lactating ? QStringLiteral(", lactating") : QString())
                         .arg(c.activity)
                         .toStdString());
        ExpectFigure(source_.ee(c.age, c.gender, c.weight, c.trimester, c.lactating, c.activity), c.ee);
    }
}

TEST_F(EnergyRequirement, TheBasalRateNeedsABasalRateEquationAndAPersonInRange)
{
    struct Case {
        Variant age, gender, weight;
        double bmr;
    };
    const Case cases[] = {
        {25, Male, 70, 7306},
        {QStringLiteral("25"), QStringLiteral("male"), QStringLiteral("70"), 7306},
        {25, Female, 60, 5756},
        {25, Male, 999, 65833},
        {25, Male, 1000, -32},
        {2, Male, 8, -32},        // the band's equation is direct
        {200, Male, 70, -32},     // in range, but no band
        {200.5, Male, 70, -32},
        {Variant::Null(), Male, 70, -32},
        {25, Variant::Null(), 70, -32},
        {25, Male, QStringLiteral("heavy"), -32},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        ExpectFigure(source_.BMR(cases[i].age, cases[i].gender, cases[i].weight), cases[i].bmr);
    }
}

TEST_F(EnergyRequirement, TheActivityFactorIsTheLevelsForTheSexOrANumberTypedInItsPlace)
{
    struct Case {
        const char *name;
        const char *gender;
        float factor;
    };
    const Case cases[] = {
        {"Moderate", "Male", 1.7f},   {"moderate", "female", 1.6f}, {"MODERATE", "x", 1.7f},
        {"Children's play", "Female", 1.45f}, {"1.75", "Male", 1.75f}, {"fast", "Male", -32.0f},
        {"-1.5", "Male", -32.0f},     {"Moderate", "", -32.0f},     {"", "Male", -32.0f},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(source_.EEFactor(QString::fromUtf8(c.name), QString::fromUtf8(c.gender)), c.factor)
            << c.name << " / " << c.gender;
    EXPECT_EQ(source_.EEFactorsList(), (QStringList{QString(), Moderate, QStringLiteral("Children's play")}));
}

TEST_F(EnergyRequirement, TheMessagesSayWhyThereIsNoFigure)
{
    struct Case {
        Variant age, gender;
        const char *energy;
        const char *reference;
    };
    const Case cases[] = {
        {200, Male, "", "Invalid."},
        {0, QStringLiteral("FEMALE"), "", "Invalid."},
        {200.5, Male, "Invalid age.", "Invalid Age."},
        {-1, Male, "Invalid age.", "Invalid Age."},
        {Variant::Null(), Male, "Invalid age.", "Invalid Age."},
        {QStringLiteral("old"), Male, "Invalid age.", "Invalid Age."},
        {25, QStringLiteral("F"), "Invalid Gender.", "Invalid Gender."},
        {25, Variant::Null(), "Invalid Gender.", "Invalid Gender."},
    };
    for (const Case &c : cases) {
        // The weight is not looked at.
        EXPECT_EQ(source_.EnergyMsg(c.age, c.gender, Variant()), QString::fromUtf8(c.energy));
        EXPECT_EQ(source_.RDIMsg(c.age, c.gender, Variant::Null()), QString::fromUtf8(c.reference));
    }
}

TEST_F(EnergyRequirement, EnergyValuesGivesTheFourAnswersTogether)
{
    float bmr = 0, eer = 0, factor = 0;
    QString message = QStringLiteral("x");
    source_.EnergyValues(25, Male, 70, 0, false, Moderate, bmr, eer, factor, message);
    ExpectFigure(bmr, 7306);
    ExpectFigure(eer, 12420.2);
    EXPECT_FLOAT_EQ(factor, 1.7f);
    EXPECT_EQ(message, QString());

    source_.EnergyValues(Variant::Null(), Female, 60, 2, true, Moderate, bmr, eer, factor, message);
    EXPECT_EQ(bmr, -32.0f);
    EXPECT_EQ(eer, -32.0f);
    EXPECT_FLOAT_EQ(factor, 1.6f);
    EXPECT_EQ(message, QStringLiteral("Invalid age."));
}

TEST(EnergyUnits, KilojoulesAndKilocaloriesConvertAt4186)
{
    EXPECT_EQ(ReferenceSource::KJFromKCals(100).Type(), VarType::Double);
    EXPECT_NEAR(ReferenceSource::KJFromKCals(100).ToDouble(), 418.6, 1e-9);
    EXPECT_NEAR(ReferenceSource::KJFromKCals(QStringLiteral("2.5")).ToDouble(), 10.465, 1e-9);
    EXPECT_TRUE(ReferenceSource::KJFromKCals(QStringLiteral("lots")).IsNull());
    EXPECT_TRUE(ReferenceSource::KJFromKCals(Variant::Null()).IsNull());

    ExpectFigure(ReferenceSource::KCalsFromKJ(4186), 1000);
    ExpectFigure(ReferenceSource::KCalsFromKJ(12420.2f), 2967.0808);
    // No number, and an unknown energy, give no number.
    EXPECT_EQ(ReferenceSource::KCalsFromKJ(QStringLiteral("lots")), -32.0f);
    EXPECT_EQ(ReferenceSource::KCalsFromKJ(Variant::Null()), -32.0f);
    EXPECT_EQ(ReferenceSource::KCalsFromKJ(-32.0f), -32.0f);
}

} // namespace the_energy_requirement_follows_sex_age_band_pregnancy_and_activity
