// The text source of a shipped reference-values file: a sound source gives one
// row per sex, trimester and catalogue nutrient in the catalogue's unit; any
// faulty line stops the reading, and the build tool, with that line named, and
// leaves no file behind.
#include "analysis/reference/ReferenceSource.h"
#include "analysis/reference/ReferenceValuesText.h"
#include "common/CxError.h"
#include "common/MessageBoxes.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace the_reference_values_source_is_read_strictly {

using ReferenceValuesText::Contents;

// A small source of every table, one line an element.
QStringList SoundSource()
{
    return {
        QStringLiteral("# A small source"),
        QStringLiteral("[Nutrients]"),
        QStringLiteral("Iron      | 24 Iron"),
        QStringLiteral("Manganese | 44 Manganese"),
        QStringLiteral("Protein   | 3 Protein"),
        QStringLiteral("Folate    | 187 Folate,total DFE ; 43 Total folate"),
        QStringLiteral("[NoValue]"),
        QStringLiteral("29 Cholesterol | none set"),
        QStringLiteral("[PhysicalActivityFactors]"),
        QStringLiteral("1 | 1.6 Light | 1.6 | 1.6 | test"),
        QStringLiteral("[EnergyRequirements]"),
        QStringLiteral("Female | 30 | 60 | 0.034 | 3.538 | 0 | Yes | test"),
        QStringLiteral("[EnergyAdditions]"),
        QStringLiteral("Trimester1 | 0 | kJ | test"),
        QStringLiteral("Trimester2 | 1400 | kJ | test"),
        QStringLiteral("Trimester3 | 1900 | kJ | test"),
        QStringLiteral("Lactating | 2000 | kJ | test"),
        QStringLiteral("[NutrientReferenceValues]"),
        QStringLiteral("EAR | Iron | Women | 31-50 | 8 | mg | day | test"),
        QStringLiteral("RDI | Iron | Women | 31-50 | 18 | mg | day | test"),
        QStringLiteral("AI | Manganese | Children | 1-3 | 2.0 | mg | day | test"),
        QStringLiteral("RDI | Protein | Pregnancy | 19-30 | 1.00 | g | kg | test"),
        QStringLiteral("RDI | Folate | Infants | 7-12m | 80 | µg | day | test"),
        QStringLiteral("[DIValues]"),
        QStringLiteral("Iron | 12 | mg | test"),
        QStringLiteral("[Activities]"),
        QStringLiteral("1 | Sleeping | Asleep."),
        QStringLiteral("2 | Awake | Everything else."),
        QStringLiteral("[ActivityLevels]"),
        QStringLiteral("1 | 1 | Both | 8"),
        QStringLiteral("1 | 2 | Both | 16"),
    };
}

Contents Parse(const QStringList &lines)
{
    return ReferenceValuesText::Parse(lines.join(QLatin1Char('\n')), QStringLiteral("small.txt"));
}

TEST(ReferenceValuesSource, ASoundSourceGivesARowPerSexTrimesterAndNutrient)
{
    const Contents c = Parse(SoundSource());
    ASSERT_EQ(c.Levels.size(), 1);
    EXPECT_EQ(c.Levels[0].Name, QStringLiteral("1.6 Light"));
    ASSERT_EQ(c.Equations.size(), 1);
    EXPECT_DOUBLE_EQ(c.Equations[0].A, 0.034);
    EXPECT_TRUE(c.Equations[0].IsBMR);
    EXPECT_DOUBLE_EQ(c.Trimester3, 1900);
    EXPECT_EQ(c.WithoutValues, QVector<int32_t>{29});
    struct Row {
        int32_t kind;
        int32_t nutrient;
        const char *category;
        double from, to, a, b;
    };
    const Row expected[] = {
        {1, 24, "Female", 31, 51, 0, 8},
        {2, 24, "Female", 31, 51, 0, 18},
        {3, 44, "Male", 1, 4, 0, 2000}, // mg into the catalogue's micrograms
        {3, 44, "Female", 1, 4, 0, 2000},
        {2, 3, "FemaleTrimester1", 19, 31, 1, 0},
        {2, 3, "FemaleTrimester2", 19, 31, 1, 0},
        {2, 3, "FemaleTrimester3", 19, 31, 1, 0},
        {2, 187, "Male", 0.5, 1, 0, 80},
        {2, 187, "Female", 0.5, 1, 0, 80},
        {2, 43, "Male", 0.5, 1, 0, 80},
        {2, 43, "Female", 0.5, 1, 0, 80},
    };
    ASSERT_EQ(c.Values.size(), int(std::size(expected)));
    for (int i = 0; i < c.Values.size(); ++i) {
        SCOPED_TRACE(i);
        const ReferenceValuesText::Value &v = c.Values[i];
        EXPECT_EQ(v.NRVType, expected[i].kind);
        EXPECT_EQ(v.Nutrient, expected[i].nutrient);
        EXPECT_EQ(v.Category, QString::fromLatin1(expected[i].category));
        EXPECT_DOUBLE_EQ(v.FromAge, expected[i].from);
        EXPECT_DOUBLE_EQ(v.ToAge, expected[i].to);
        EXPECT_DOUBLE_EQ(v.a, expected[i].a);
        EXPECT_DOUBLE_EQ(v.b, expected[i].b);
        EXPECT_DOUBLE_EQ(v.c, 0);
    }
    ASSERT_EQ(c.Intakes.size(), 1);
    EXPECT_DOUBLE_EQ(c.Intakes[0].Value, 12);
    EXPECT_EQ(c.ActivityLevels.size(), 4) << "both sexes";
}

TEST(ReferenceValuesSource, AFileSavedOnWindowsReadsAsTheSame)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/windows.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF" + SoundSource().join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    file.close();
    const Contents read = ReferenceValuesText::Read(path);
    const Contents plain = Parse(SoundSource());
    EXPECT_EQ(read.Values.size(), plain.Values.size());
    EXPECT_EQ(read.Levels.size(), 1);
    EXPECT_EQ(read.Levels[0].Name, plain.Levels[0].Name);
    EXPECT_EQ(read.Activities.last().Description, plain.Activities.last().Description);
}

// A faulty source: the sound one with one line put in its place (empty: left
// out), the line the reading must name and what it must say.
struct Fault {
    const char *what;
    const char *line;       // the sound line to change
    const char *becomes;    // its replacement, or nullptr to leave the line out
    const char *namedLine;  // the line the message names, as it reads once changed
    const char *message;
};

const Fault kFaults[] = {
    {"a value that is no number", "RDI | Iron | Women | 31-50 | 18 | mg | day | test",
     "RDI | Iron | Women | 31-50 | 1O | mg | day | test", nullptr, "the value \"1O\" is not a number"},
    {"a figure with a decimal comma", "RDI | Iron | Women | 31-50 | 18 | mg | day | test",
     "RDI | Iron | Women | 31-50 | 18,0 | mg | day | test", nullptr, "is not a number"},
    {"a cell too few", "RDI | Iron | Women | 31-50 | 18 | mg | day | test", "RDI | Iron | Women | 31-50 | 18 | mg | day",
     nullptr, "7 cells separated by \"|\" where [NutrientReferenceValues] has 8"},
    {"a name the catalogue does not give the id", "Iron      | 24 Iron", "Iron | 24 Irom", nullptr,
     "nutrient 24 is \"Iron\" in the catalogue, not \"Irom\""},
    {"an id the catalogue lacks", "Iron      | 24 Iron", "Iron | 99999 Iron", nullptr,
     "the catalogue has no nutrient 99999"},
    {"an unknown kind", "RDI | Iron | Women | 31-50 | 18 | mg | day | test",
     "RDA | Iron | Women | 31-50 | 18 | mg | day | test", nullptr, "the kind \"RDA\" is not one of"},
    {"an unknown nutrient key", "RDI | Iron | Women | 31-50 | 18 | mg | day | test",
     "RDI | Irn | Women | 31-50 | 18 | mg | day | test", nullptr, "no nutrient key \"Irn\""},
    {"an age band of another group", "RDI | Iron | Women | 31-50 | 18 | mg | day | test",
     "RDI | Iron | Women | 9-13 | 18 | mg | day | test", nullptr, "outside the ages of Women"},
    {"an age band misspelt", "RDI | Iron | Women | 31-50 | 18 | mg | day | test",
     "RDI | Iron | Women | 31 to 50 | 18 | mg | day | test", nullptr, "the age band \"31 to 50\" is not of the form"},
    {"a unit the catalogue's cannot take", "AI | Manganese | Children | 1-3 | 2.0 | mg | day | test",
     "AI | Manganese | Children | 1-3 | 2.0 | IU | day | test", nullptr, "which \"IU\" cannot be turned into"},
    {"a figure given twice", "AI | Manganese | Children | 1-3 | 2.0 | mg | day | test",
     "RDI | Iron | Women | 31-50 | 17 | mg | day | test", nullptr, "is given at line"},
    {"an average requirement above the recommended intake", "EAR | Iron | Women | 31-50 | 8 | mg | day | test",
     "EAR | Iron | Women | 31-50 | 81 | mg | day | test", nullptr, "the EAR of nutrient 24 for Female contradicts the RDI"},
    {"a level name a document cannot keep", "1 | 1.6 Light | 1.6 | 1.6 | test",
     "1 | 1.6 Light and a very long name | 1.6 | 1.6 | test", nullptr, "is longer than 20 characters"},
    {"an example day short of 24 hours", "1 | 2 | Both | 16", "1 | 2 | Both | 15", "1 | 1.6 Light | 1.6 | 1.6 | test",
     "has 23 hours, not 24"},
    {"a table the file has not", "[DIValues]", "[DailyIntakes]", nullptr, "no table is called [DailyIntakes]"},
    {"a nutrient said to have no value that has one", "29 Cholesterol | none set", "24 Iron | none set",
     "EAR | Iron | Women | 31-50 | 8 | mg | day | test", "nutrient 24 is listed as without a value at line 8"},
    {"an addition left out", "Lactating | 2000 | kJ | test", nullptr, "[EnergyAdditions]",
     "must give Trimester1, Trimester2, Trimester3 and Lactating"},
    {"a line before the first section", "# A small source", "Iron | 24 Iron", nullptr, "a line before the first [section]"},
    {"a basal-rate flag not Yes or No", "Female | 30 | 60 | 0.034 | 3.538 | 0 | Yes | test",
     "Female | 30 | 60 | 0.034 | 3.538 | 0 | True | test", nullptr, "the basal-rate flag \"True\" is not one of Yes, No"},
};

// The source with the fault in it, and the number of the line to be named.
std::pair<QStringList, int> WithFault(const Fault &f)
{
    QStringList lines = SoundSource();
    const int at = lines.indexOf(QString::fromUtf8(f.line));
    EXPECT_GE(at, 0) << f.line;
    if (f.becomes)
        lines[at] = QString::fromUtf8(f.becomes);
    else
        lines.removeAt(at);
    const QString named = QString::fromUtf8(f.namedLine ? f.namedLine : f.becomes);
    return {lines, int(lines.indexOf(named)) + 1};
}

TEST(ReferenceValuesSource, AFaultyLineIsNamedWithWhatIsWrong)
{
    for (const Fault &f : kFaults) {
        SCOPED_TRACE(f.what);
        const auto [lines, number] = WithFault(f);
        ASSERT_GT(number, 0);
        try {
            Parse(lines);
            ADD_FAILURE() << "read without complaint";
        } catch (const CxError &e) {
            const QString prefix = QStringLiteral("small.txt:%1: ").arg(number);
            EXPECT_TRUE(e.Description().startsWith(prefix)) << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QString::fromUtf8(f.message))) << e.Description().toStdString();
        }
    }
}

class ReferenceFileTool : public ::testing::Test {
protected:
    void SetUp() override { GlobalX::ClearRecordedMessages(); }
    void TearDown() override { EXPECT_TRUE(GlobalX::RecordedMessages().empty()); }

    QString WriteSource(const QStringList &lines)
    {
        const QString path = dir_.path() + QStringLiteral("/source.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join(QLatin1Char('\n')).toUtf8());
        return path;
    }
    // The tool's exit code; its messages in errors_.
    int Run(const QString &source)
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.path() + QStringLiteral("/data-home"));
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral(CX_MAKE_REFERENCE_FILE), {source, Target()});
        EXPECT_TRUE(tool.waitForFinished(60000));
        errors_ = QString::fromLocal8Bit(tool.readAllStandardError());
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }
    QString Target() const { return dir_.path() + QStringLiteral("/Reference.CXX"); }

    QTemporaryDir dir_;
    QString errors_;
};

TEST_F(ReferenceFileTool, ASoundSourceBecomesAFileTheProgramReads)
{
    ASSERT_EQ(Run(WriteSource(SoundSource())), 0) << errors_.toStdString();
    EXPECT_TRUE(errors_.isEmpty());
    ReferenceSource source;
    source.Init(Target());
    ASSERT_TRUE(source.IsLoaded());
    EXPECT_EQ(source.Tables().NRVs.size(), 11);
    EXPECT_NEAR(source.ee(35, QStringLiteral("Female"), 65, 0, false, QStringLiteral("1.6 Light")), 9197.0f, 1.0f);
    EXPECT_EQ(source.ActivitiesFor(QStringLiteral("1.6 Light"), QStringLiteral("Male")).size(), 2);

    // Run again over its own file: the new one replaces it.
    ASSERT_EQ(Run(WriteSource(SoundSource())), 0) << errors_.toStdString();
    source.Refresh();
    EXPECT_TRUE(source.IsLoaded());
}

TEST_F(ReferenceFileTool, AFaultyLineStopsTheToolWithTheLineNamedAndNoFile)
{
    const auto [lines, number] = WithFault(kFaults[0]);
    EXPECT_EQ(Run(WriteSource(lines)), 1);
    EXPECT_TRUE(errors_.contains(QStringLiteral("source.txt:%1: the value \"1O\" is not a number").arg(number)))
        << errors_.toStdString();
    EXPECT_FALSE(QFile::exists(Target()));
    EXPECT_FALSE(QFile::exists(Target() + QStringLiteral(".part")));
}

TEST_F(ReferenceFileTool, AFaultyLineLeavesAnEarlierFileAsItWas)
{
    ASSERT_EQ(Run(WriteSource(SoundSource())), 0) << errors_.toStdString();
    QFile before(Target());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();
    before.close();
    EXPECT_EQ(Run(WriteSource(WithFault(kFaults[2]).first)), 1);
    QFile after(Target());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), kept);
}

} // namespace the_reference_values_source_is_read_strictly
