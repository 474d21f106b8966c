// The person's reference values of each kind: one nutrient's value from its
// entry's a, b and c, the category a pregnant or lactating woman looks in, the
// tables that keep only known values above 0 (total folate only while the
// folate equivalents are off), the daily intakes, and the example activities of
// an activity level.
#include "ReferenceFileBuilder.h"

#include "analysis/reference/ReferenceSource.h"
#include "common/MessageBoxes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace the_reference_lookups_find_the_persons_values {

const QString Male = QStringLiteral("Male");
const QString Female = QStringLiteral("Female");
const QString Moderate = QStringLiteral("Moderate");
constexpr float MaleEE = 12420.2f; // 25 years, 70 kg, moderately active

void ExpectFigures(const NutrientValueTable &actual, const QMap<QString, double> &expected)
{
    EXPECT_EQ(actual.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_NEAR(actual.value(it.key()), it.value(), std::fabs(it.value()) * 1e-6) << it.key().toStdString();
}

class ReferenceLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalX::ClearRecordedMessages();
        path_ = dir_.path() + QStringLiteral("/Reference.CXX");
        ReferenceFileBuilder::Make(path_);
        source_.Init(path_);
        ASSERT_TRUE(source_.IsLoaded());
    }
    void TearDown() override { EXPECT_TRUE(GlobalX::RecordedMessages().empty()); }

    QTemporaryDir dir_;
    QString path_;
    ReferenceSource source_;
};

TEST_F(ReferenceLookups, ANutrientsValueComesFromItsEntrysFigures)
{
    struct Case {
        const char *what;
        int32_t kind;
        int32_t nutrient;
        float age;
        QString gender;
        float weight;
        float ee;
        double value;
    };
    const Case cases[] = {
        {"a 0.75: by weight", 2, 3, 25, Male, 70, MaleEE, 52.5},
        {"c 0.1: by energy", 2, 4, 25, Male, 70, MaleEE, 1.24202},
        {"a 0.1, b 1, c 0.05", 2, 5, 25, Male, 70, MaleEE, 8.62101},
        {"b 15 alone", 2, 18, 25, Male, 70, MaleEE, 15},
        {"an empty a", 2, 26, 25, Male, 70, MaleEE, -32},
        {"a b of -1", 2, 7, 25, Male, 70, MaleEE, -32},
        {"by energy, energy unknown", 2, 4, 25, Male, 70, -32, -32},
        {"weight and energy, energy unknown: at least 8", 2, 5, 25, Male, 70, -32, -40},
        {"by weight, weight unknown", 2, 3, 25, Male, -32, MaleEE, -32},
        {"weight and energy, weight unknown", 2, 5, 25, Male, -32, MaleEE, -32},
        {"the band's first age", 2, 3, 19, Male, 70, MaleEE, 52.5},
        {"the band before", 2, 3, 18.99f, Male, 70, MaleEE, 70},
        {"sex in small letters", 2, 3, 25, QStringLiteral("male"), 70, MaleEE, 52.5},
        {"another kind", 1, 3, 25, Male, 70, MaleEE, 47.6},
        {"a kind without an entry", 1, 4, 25, Male, 70, MaleEE, -32},
        {"a nutrient without entries", 2, 99, 25, Male, 70, MaleEE, -32},
        {"age 200.5", 2, 18, 200.5f, Male, 70, MaleEE, -32},
        {"gender F", 2, 18, 25, QStringLiteral("F"), 70, MaleEE, -32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const float v = source_.NRVValue(c.kind, c.nutrient, c.age, c.gender, c.weight, 0, false, c.ee);
        if (c.value < 0)
            EXPECT_EQ(v, float(c.value));
        else
            EXPECT_NEAR(v, c.value, c.value * 1e-6);
    }
}

TEST_F(ReferenceLookups, APregnantOrLactatingWomanLooksInHerOwnCategoryOnly)
{
    struct Case {
        const char *what;
        QString gender;
        int16_t trimester;
        bool lactating;
        int32_t nutrient;
        float value;
    };
    const Case cases[] = {
        {"FemaleTrimester2Lactating rows", Female, 2, true, 3, 71},
        {"the same in capitals", QStringLiteral("FEMALE"), 2, true, 3, 71},
        {"Female rows only", Female, 2, true, 4, -32},
        {"trimester 2 alone has no rows", Female, 2, false, 3, -32},
        {"not pregnant, not lactating", Female, 0, false, 3, 45},
        {"a man's category takes neither", Male, 2, true, 3, 52.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const float weight = c.gender == Male ? 70 : 60;
        EXPECT_FLOAT_EQ(source_.NRVValue(2, c.nutrient, 25, c.gender, weight, c.trimester, c.lactating, 12609.6f),
                        c.value);
    }
}

TEST_F(ReferenceLookups, TheTablesHoldKnownValuesAbove0AndTotalFolateOnlyWhenAsked)
{
    NutrientValueTable rdi{{QStringLiteral("999"), 1.0f}};
    source_.GetNRVs(ReferenceSource::RDIKind, rdi, 25, Male, 70, 0, false, Moderate);
    ExpectFigures(rdi, {{QStringLiteral("3"), 52.5},
                        {QStringLiteral("4"), 1.24202},
                        {QStringLiteral("5"), 8.62101},
                        {QStringLiteral("18"), 15},
                        {QStringLiteral("187"), 400}});

    // Folate equivalents off: total folate stands in.
    source_.setUseTotalFolateAsNRV(true);
    source_.GetNRVs(ReferenceSource::RDIKind, rdi, 25, Male, 70, 0, false, Moderate);
    EXPECT_FLOAT_EQ(rdi.value(QStringLiteral("43"), -1), 400);
    source_.setUseTotalFolateAsNRV(false);

    // Sodium's 0 for a woman is left out; fat follows her own requirement.
    source_.GetNRVs(ReferenceSource::RDIKind, rdi, 25, Female, 60, 0, false, Moderate);
    ExpectFigures(rdi, {{QStringLiteral("3"), 45}, {QStringLiteral("4"), 0.92096}});
    source_.GetNRVs(ReferenceSource::RDIKind, rdi, 25, Female, 60, 2, true, Moderate);
    ExpectFigures(rdi, {{QStringLiteral("3"), 71}});
    // Without an energy requirement the energy-based values are left out, the
    // partial one too.
    source_.GetNRVs(ReferenceSource::RDIKind, rdi, 25, Male, 70, 0, false, QString());
    ExpectFigures(rdi, {{QStringLiteral("3"), 52.5}, {QStringLiteral("18"), 15}, {QStringLiteral("187"), 400}});

    struct Kind {
        int32_t kind;
        QMap<QString, double> values;
    };
    const Kind kinds[] = {
        {ReferenceSource::EARKind, {{QStringLiteral("3"), 47.6}}},
        {ReferenceSource::AIKind, {{QStringLiteral("26"), 30}}},
        {ReferenceSource::ULKind, {{QStringLiteral("18"), 2300}}},
        {ReferenceSource::SDTMinKind, {{QStringLiteral("26"), 38}}},
        {ReferenceSource::SDTMaxKind, {{QStringLiteral("18"), 1600}}},
    };
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.kind);
        NutrientValueTable table;
        source_.GetNRVs(k.kind, table, 25, Male, 70, 0, false, Moderate);
        ExpectFigures(table, k.values);
    }
    EXPECT_EQ(source_.NRVNutrients(ReferenceSource::RDIKind)->Ids(),
              (std::vector<int32_t>{3, 4, 5, 7, 18, 26, 43, 187}));
    EXPECT_EQ(source_.NRVNutrients(ReferenceSource::ULKind)->Ids(), (std::vector<int32_t>{18}));
    EXPECT_EQ(source_.NRVNutrients(9)->count(), 0);
}

TEST_F(ReferenceLookups, DailyIntakesTakeEachNutrientsFirstEntry)
{
    EXPECT_EQ(source_.DIValue(3), Variant(50.0f));
    EXPECT_EQ(source_.DIValue(18), Variant(2300.0f));
    EXPECT_EQ(source_.DIValue(99), Variant(-32.0f));
    EXPECT_EQ(source_.DINutrients(), (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("18")}));
    EXPECT_EQ(source_.DINutrients2().keys(), (QStringList{QStringLiteral("18"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(source_.DINutrients2().value(QStringLiteral("18")), QStringLiteral("18"));
    NutrientValueTable intakes{{QStringLiteral("99"), 1.0f}};
    source_.GetDIs(intakes, 25, Male, 70, 0, false, Moderate);
    ExpectFigures(intakes, {{QStringLiteral("3"), 50}, {QStringLiteral("4"), 70}, {QStringLiteral("18"), 2300}});
}

TEST_F(ReferenceLookups, AnActivityLevelsExampleActivitiesForTheSex)
{
    auto names = [](const QVector<ExampleActivity> &activities) {
        QStringList shown;
        for (const ExampleActivity &a : activities)
            shown << QStringLiteral("%1 %2 %3").arg(a.Name).arg(a.TimeSpent.ToDouble()).arg(a.Description);
        return shown;
    };
    EXPECT_EQ(names(source_.ActivitiesFor(QStringLiteral("Children's play"), Female)),
              (QStringList{QStringLiteral("Skipping 0.5 Skipping with a rope"), QStringLiteral("Tag 1 Chasing games")}));
    EXPECT_EQ(names(source_.ActivitiesFor(QStringLiteral("children's PLAY"), Male)),
              QStringList{QStringLiteral("Tag 1.5 Chasing games")});
    EXPECT_TRUE(source_.ActivitiesFor(QStringLiteral("Vigorous"), Female).isEmpty());
    EXPECT_TRUE(source_.ActivitiesFor(QStringLiteral("x' OR '1'='1"), Female).isEmpty());

    // A file that cannot be opened has none, without a word.
    ASSERT_TRUE(QFile::remove(path_));
    EXPECT_TRUE(source_.ActivitiesFor(QStringLiteral("Children's play"), Female).isEmpty());
}

TEST_F(ReferenceLookups, AFileWithoutExampleActivitiesPassesTheQuerysError)
{
    ReferenceFileBuilder::Contents contents = ReferenceFileBuilder::Standard();
    contents.LeftOut = {QStringLiteral("Activities")};
    const QString path = dir_.path() + QStringLiteral("/NoActivities.CXX");
    ReferenceFileBuilder::Make(path, contents);
    ReferenceSource source;
    source.Init(path);
    ASSERT_TRUE(source.IsLoaded());
    EXPECT_THROW(source.ActivitiesFor(QStringLiteral("Children's play"), Female), CxError);
}

} // namespace the_reference_lookups_find_the_persons_values
