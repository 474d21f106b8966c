// The reference-values file the build ships: every row of its text source is
// in it, its nutrients are the catalogue's, the published figures come back for
// a woman of 35, its levels offer their example days, and a database made from
// the standard template finds it in the program's Data folder.
#include "analysis/reference/ReferenceFileValues.h"
#include "analysis/reference/ReferenceSource.h"
#include "analysis/reference/ReferenceValuesText.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "nutrients/catalogue/CatalogueTables.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace the_shipped_reference_values_answer_the_published_figures {

const QString kName = QStringLiteral("Nutrient Reference Values for Australia and New Zealand");
const QString Female = QStringLiteral("Female");
const QString Male = QStringLiteral("Male");
const QString Light = QStringLiteral("1.6 Light");

QString ShippedFile() { return TestSupport::BinaryDir() + QStringLiteral("/Data/") + kName + QStringLiteral(".CXX"); }
QString TextSource()
{
    return TestSupport::SourceDir() + QStringLiteral("/analysis/reference/data/australia-new-zealand.txt");
}

int32_t RowCount(const QString &table)
{
    auto db = DAODBEngine::OpenDatabase(ShippedFile(), false, true, false);
    auto rs = db->OpenRecordset(table, RecordsetType::Snapshot);
    const int32_t rows = GlobalDBFunctions::FullRecordCount(*rs);
    rs->CloseRS();
    db->CloseDB();
    return rows;
}

class ShippedReferenceValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalX::ClearRecordedMessages();
        ASSERT_TRUE(QFile::exists(ShippedFile())) << ShippedFile().toStdString();
        text_ = ReferenceValuesText::Read(TextSource());
        source_.Init(ShippedFile());
        ASSERT_TRUE(source_.IsLoaded());
    }
    void TearDown() override { EXPECT_TRUE(GlobalX::RecordedMessages().empty()); }

    ReferenceValuesText::Contents text_;
    ReferenceSource source_;
};

TEST_F(ShippedReferenceValues, EveryRowOfTheTextSourceIsInTheFile)
{
    const ReferenceTables &t = source_.Tables();
    EXPECT_EQ(t.Factors.size(), text_.Levels.size());
    EXPECT_EQ(t.Equations.size(), text_.Equations.size());
    EXPECT_EQ(t.NRVs.size(), text_.Values.size());
    EXPECT_EQ(t.DIs.size(), text_.Intakes.size());
    EXPECT_EQ(RowCount(QStringLiteral("EnergyAdditions")), 1);
    EXPECT_EQ(RowCount(QStringLiteral("Activities")), int32_t(text_.Activities.size()));
    EXPECT_EQ(RowCount(QStringLiteral("ActivityLevels")), int32_t(text_.ActivityLevels.size()));
    EXPECT_FLOAT_EQ(t.Trimester1, float(text_.Trimester1));
    EXPECT_FLOAT_EQ(t.Trimester2, float(text_.Trimester2));
    EXPECT_FLOAT_EQ(t.Trimester3, float(text_.Trimester3));
    EXPECT_FLOAT_EQ(t.Lactating, float(text_.Lactating));
    // Some of every kind, and pregnancy figures for each trimester.
    for (int32_t kind = 1; kind <= ReferenceTables::KindCount; ++kind)
        EXPECT_FALSE(t.KindNutrients[kind].empty()) << "kind " << kind;
    for (const char *category : {"FemaleTrimester1", "FemaleTrimester2", "FemaleTrimester3", "FemaleLactating"})
        EXPECT_GE(t.CategoryKeyOf(QString::fromLatin1(category)), 0) << category;
}

TEST_F(ShippedReferenceValues, EveryNutrientIsTheCatalogues)
{
    QSet<int32_t> catalogue;
    for (int row = 0; row < CatalogueRowCount(); ++row)
        catalogue.insert(CatalogueRowAt(row).Id);
    const ReferenceTables &t = source_.Tables();
    QSet<QString> withValues;
    for (const NRVEntry &e : t.NRVs) {
        EXPECT_TRUE(catalogue.contains(e.Nutrient)) << e.Nutrient;
        withValues.insert(QStringLiteral("N") + QString::number(e.Nutrient));
    }
    for (const DIEntry &d : t.DIs)
        EXPECT_TRUE(catalogue.contains(d.Nutrient)) << d.Nutrient;
    const QStringList indexed = t.NutrientIndex.keys();
    EXPECT_EQ(QSet<QString>(indexed.begin(), indexed.end()), withValues);
    // The nutrients the source says have no value have none.
    for (const int32_t id : text_.WithoutValues)
        EXPECT_EQ(t.FirstEntryOf(id), -1) << id;
}

TEST_F(ShippedReferenceValues, AWomanOf35GetsThePublishedEnergyIronAndCalcium)
{
    EXPECT_NEAR(source_.BMR(35.0f, Female, 65.0f), 5748.0f, 1.0f);
    const float ee = source_.ee(35, Female, 65, 0, false, Light);
    EXPECT_NEAR(ee, 9197.0f, 1.0f);
    // A factor typed in place of a level's name is the factor itself.
    EXPECT_NEAR(source_.ee(35, Female, 65, 0, false, QStringLiteral("1.6")), 9197.0f, 1.0f);
    EXPECT_NEAR(source_.ee(35, Female, 65, 2, false, Light), 9197.0f + 1400.0f, 1.0f);
    EXPECT_NEAR(source_.ee(35, Female, 65, 1, false, Light), 9197.0f, 1.0f) << "no addition in trimester 1";

    struct Case {
        const char *what;
        int32_t kind;
        int32_t nutrient;
        int16_t trimester;
        bool lactating;
        double value;
    };
    const Case cases[] = {
        {"iron RDI", ReferenceSource::RDIKind, 24, 0, false, 18},
        {"iron EAR", ReferenceSource::EARKind, 24, 0, false, 8},
        {"iron UL", ReferenceSource::ULKind, 24, 0, false, 45},
        {"calcium RDI", ReferenceSource::RDIKind, 22, 0, false, 1000},
        {"iron RDI in pregnancy", ReferenceSource::RDIKind, 24, 3, false, 27},
        {"calcium RDI while lactating", ReferenceSource::RDIKind, 22, 0, true, 1000},
        {"protein RDI by weight", ReferenceSource::RDIKind, 3, 0, false, 0.75 * 65},
        {"manganese AI in the catalogue's micrograms", ReferenceSource::AIKind, 44, 0, false, 5000},
        {"fibre target", ReferenceSource::SDTMinKind, 26, 0, false, 28},
        {"sodium target", ReferenceSource::SDTMaxKind, 18, 0, false, 2000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(source_.NRVValue(c.kind, c.nutrient, 35, Female, 65, c.trimester, c.lactating, ee), c.value,
                    c.value * 1e-6);
    }
    NutrientValueTable rdis;
    source_.GetNRVs(ReferenceSource::RDIKind, rdis, 35, Female, 65, 0, false, Light);
    EXPECT_FLOAT_EQ(rdis.value(QStringLiteral("24")), 18.0f);
    EXPECT_FLOAT_EQ(rdis.value(QStringLiteral("22")), 1000.0f);
}

TEST_F(ShippedReferenceValues, TheSixActivityLevelsRunFrom1Point2To2Point2)
{
    const QStringList names = source_.EEFactorsList();
    ASSERT_EQ(names.size(), 7);
    EXPECT_EQ(names.first(), QString());
    const float factors[] = {1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f};
    for (int i = 0; i < 6; ++i) {
        const QString &name = names.at(i + 1);
        SCOPED_TRACE(name.toStdString());
        EXPECT_LE(name.size(), ReferenceValuesText::MaxLevelName);
        EXPECT_FLOAT_EQ(source_.EEFactor(name, Male), factors[i]);
        EXPECT_FLOAT_EQ(source_.EEFactor(name, Female), factors[i]);
        // The name leads with the factor, as the pane's PAL box shows it.
        EXPECT_TRUE(name.startsWith(QString::number(factors[i], 'f', 1)));
    }
}

TEST_F(ShippedReferenceValues, EachLevelHasAnExampleDayForEitherSex)
{
    for (const QString &name : source_.EEFactorsList().mid(1)) {
        for (const QString &sex : {Male, Female}) {
            SCOPED_TRACE((name + QLatin1Char(' ') + sex).toStdString());
            const QVector<ExampleActivity> day = source_.ActivitiesFor(name, sex);
            ASSERT_FALSE(day.isEmpty());
            double hours = 0;
            for (const ExampleActivity &a : day) {
                EXPECT_FALSE(a.Name.isEmpty());
                EXPECT_FALSE(a.Description.isEmpty());
                hours += a.TimeSpent.ToDouble();
            }
            EXPECT_NEAR(hours, 24.0, 1e-4);
        }
    }
}

TEST_F(ShippedReferenceValues, TheDailyIntakesAreTheLabelValuesOfTheCatalogue)
{
    EXPECT_FLOAT_EQ(source_.DIValue(1).ToSingle(), 8700.0f);
    EXPECT_FLOAT_EQ(source_.DIValue(18).ToSingle(), 2300.0f);
    // Every nutrient the catalogue gives a daily intake has that one, and no other.
    int withIntake = 0;
    for (int row = 0; row < CatalogueRowCount(); ++row) {
        const CatalogueRow &n = CatalogueRowAt(row);
        if (n.AnzfaDI == NutrientNoValue)
            continue;
        ++withIntake;
        EXPECT_FLOAT_EQ(source_.DIValue(n.Id).ToSingle(), n.AnzfaDI) << n.Name;
    }
    EXPECT_EQ(source_.DINutrients().size(), withIntake);
}

// A database made from the standard template, with the shipped file in the
// program's Data folder, reaches it by the name its settings record holds.
TEST(ShippedReferenceValuesInADatabase, TheStandardTemplateNamesTheShippedFile)
{
    GlobalX::ClearRecordedMessages();
    QTemporaryDir dir;
    const QString programName = MainModule::ProgramName();
    MainModule::SetProgramName(QStringLiteral("cibolux"));
    Win32API::SetSettingsFolders(dir.path() + QStringLiteral("/user"), dir.path() + QStringLiteral("/machine"));
    QDir().mkpath(dir.path() + QStringLiteral("/program/Data"));
    GlobalX::SetProgramFolderOverride(dir.path() + QStringLiteral("/program"));
    GlobalX::SetDataRootOverride(dir.path() + QStringLiteral("/data"));
    ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Nutrients.MDB"),
                            dir.path() + QStringLiteral("/program/Nutrients.MDB")));
    ASSERT_TRUE(QFile::copy(ShippedFile(), GlobalX::DataFolder() + QLatin1Char('/') + kName + QStringLiteral(".CXX")));
    InstallReferenceFileValues();
    const QString database = dir.path() + QStringLiteral("/Diet.CXB");
    ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), database));
    QFile(database).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    {
        DBClass session;
        session.OpenDB2(database);
        ASSERT_FALSE(session.iserror());
        EXPECT_EQ(session.MissingReferenceFile(), QString());
        auto source = std::dynamic_pointer_cast<ReferenceSource>(session.ReferenceSource());
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->IsLoaded());
        EXPECT_EQ(source->name(), kName);
        EXPECT_EQ(source->EEFactorsList().size(), 7);
        session.CloseDB();
    }
    SetReferenceValues(nullptr);
    GlobalX::SetProgramFolderOverride(QString());
    GlobalX::SetDataRootOverride(QString());
    MainModule::SetProgramName(programName);
    CurrentNutrients.reset();
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());
}

} // namespace the_shipped_reference_values_answer_the_published_figures
