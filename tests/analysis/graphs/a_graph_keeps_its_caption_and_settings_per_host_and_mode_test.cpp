// A graph's mode sets its caption (any case of the key), and its type, style,
// grid style and axis maximum come from the store section of its host and mode,
// with the mode's defaults where nothing is stored.
#include "GraphFakes.h"
#include "analysis/graphs/GraphCommands.h"
#include "analysis/graphs/GraphModes.h"
#include "analysis/graphs/GraphSettings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace a_graph_keeps_its_caption_and_settings_per_host_and_mode {

using GraphTest::SettingsSandbox;

// Checks the path from a mode key to its caption, its store section and its four settings, and
// what a load, a style command and a save do to them. The tests that touch the store each open a
// sandbox first, so they start with nothing stored and leave no values for one another. Loading,
// drawing and saving are kept apart here: a load may replace a missing or fixed value, only the
// drawn value replaces one out of range, and only a save changes the store.
TEST(GraphModeCaption, EveryKeyInAnyCaseGivesItsCaption)
{
    const struct {
        const char *key;
        const char *caption;
    } cases[] = {
        {"RDI", "Recommended Dietary Intakes"},
        {"pfca", "Percent Energy Derived From Protein, Fat, Carbohydrate, Alcohol"},
        {"pms", "Percent Poly, Mono, Saturated Fats"},
        {"Goals", "Goals"},
        {"MINGOAL", "Minimum Goals"},
        {"MaxGoal", "Maximum Goals"},
        {"EAR", "Estimated Average Requirement"},
        {"AI", "Adequate Intake"},
        {"SDTMIN", "Suggested Dietary Target - Minimum"},
        {"SDTMax", "Suggested Dietary Target - Maximum"},
        {"EER", "Estimated Energy Requirements"},
        {"ul", "Upper Level of Intake"},
    };
    for (const auto &c : cases) {
        // Starts as the opposite of what is expected, so a call that never set it would fail.
        bool found = false;
        EXPECT_EQ(GraphModes::CheckedCaption(QString::fromLatin1(c.key), &found), QString::fromLatin1(c.caption))
            << c.key;
        EXPECT_TRUE(found) << c.key;
    }
}

// The caption comes back empty and the flag is cleared, besides the single report, so a caller can
// tell the failure without reading the report.
TEST(GraphModeCaption, AnUnknownKeyIsAFatalReport)
{
    TestSupport::ExpectReports reports;
    bool found = true;
    EXPECT_TRUE(GraphModes::CheckedCaption(QStringLiteral("Energy"), &found).isEmpty());
    EXPECT_FALSE(found);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().at(0).contains(QStringLiteral("F-CXG872873"))) << reports.Signatures().at(0).toStdString();
}

// An empty host adds no part of its own to the path, not even a separator, and the mode keeps the
// letters it was passed with: "pms" does not become "PMS".
TEST(GraphSettingsSection, NamesTheHostFamilyAndTheModeAsPassed)
{
    EXPECT_EQ(GraphSettingsStore::Section(QString(), QStringLiteral("pms")), QStringLiteral("Graphs\\pms"));
    EXPECT_EQ(GraphSettingsStore::Section(QStringLiteral("PRINT"), QStringLiteral("RDI")),
              QStringLiteral("Graphs\\PRINT\\RDI"));
}

TEST(GraphSettingsLoad, WithNothingStoredEachModeHasItsDefaults)
{
    SettingsSandbox sandbox;
    // The four numbers are type, style, grid style and axis maximum in percent. The two modes that
    // plot shares of a whole end at 100, the others at 300.
    const struct {
        const char *mode;
        GraphSettings expected;
    } cases[] = {
        {"RDI", {3, 1, 2, 300}},
        {"PMS", {1, 0, 2, 100}},
        {"pms", {1, 0, 2, 100}},
        {"PFCA", {3, 1, 2, 100}},
        {"UL", {3, 1, 2, 300}},
    };
    for (const auto &c : cases) {
        const GraphSettings s = GraphSettingsStore::Load(QString(), QString::fromLatin1(c.mode));
        EXPECT_EQ(s, c.expected) << c.mode;
    }
    // The same defaults seen through the kind tests: type 3 with style 1 is a flat horizontal bar,
    // type 1 with style 0 a flat pie.
    const GraphSettings rdi = GraphSettingsStore::Load(QString(), QStringLiteral("RDI"));
    EXPECT_TRUE(GraphKind::Is2D(rdi));
    EXPECT_TRUE(GraphKind::IsHorizontalBar(rdi));
    const GraphSettings pms = GraphSettingsStore::Load(QString(), QStringLiteral("PMS"));
    EXPECT_TRUE(GraphKind::Is2D(pms));
    EXPECT_TRUE(GraphKind::IsPie(pms));
}

TEST(GraphSettingsLoad, ReadsTheSectionOfItsHostAndModeOnly)
{
    SettingsSandbox sandbox;
    // Each of the four values differs from the RDI default (4 for 3, 0 for 1, 1 for 2, 500 for
    // 300), so one that was not read would show.
    sandbox.Store(QStringLiteral("Graphs\\PRINT\\RDI"), QStringLiteral("GraphType"), QStringLiteral("4"));
    sandbox.Store(QStringLiteral("Graphs\\PRINT\\RDI"), QStringLiteral("GraphStyle"), QStringLiteral("0"));
    sandbox.Store(QStringLiteral("Graphs\\PRINT\\RDI"), QStringLiteral("GridStyle"), QStringLiteral("1"));
    sandbox.Store(QStringLiteral("Graphs\\PRINT\\RDI"), QStringLiteral("YAxisMax"), QStringLiteral("500"));
    EXPECT_EQ(GraphSettingsStore::Load(QStringLiteral("PRINT"), QStringLiteral("RDI")), (GraphSettings{4, 0, 1, 500}));
    // The same mode without the host, and another mode under the same host, both stay at their
    // defaults: neither half of the section name is enough alone.
    EXPECT_EQ(GraphSettingsStore::Load(QString(), QStringLiteral("RDI")), (GraphSettings{3, 1, 2, 300}));
    EXPECT_EQ(GraphSettingsStore::Load(QStringLiteral("PRINT"), QStringLiteral("EAR")), (GraphSettings{3, 1, 2, 300}));
}

TEST(GraphSettingsLoad, AMissingOrNonNumericValueGivesItsDefault)
{
    SettingsSandbox sandbox;
    // A value that is present but is no number counts as missing, so the type comes out as 3 and
    // the maximum as 300, not as 0.
    sandbox.Store(QStringLiteral("Graphs\\RDI"), QStringLiteral("GraphType"), QStringLiteral("bars"));
    sandbox.Store(QStringLiteral("Graphs\\RDI"), QStringLiteral("YAxisMax"), QString());
    EXPECT_EQ(GraphSettingsStore::Load(QString(), QStringLiteral("RDI")), (GraphSettings{3, 1, 2, 300}));
}

// For these two modes the load puts 100 in place of the stored maximum but leaves the store alone;
// the 500 goes only when the settings are next saved.
TEST(GraphSettingsLoad, TheFixedModesUseAHundredPercentAndTheNextSaveWritesIt)
{
    SettingsSandbox sandbox;
    for (const char *mode : {"PFCA", "PMS"}) {
        const QString section = QStringLiteral("Graphs\\") + QString::fromLatin1(mode);
        sandbox.Store(section, QStringLiteral("YAxisMax"), QStringLiteral("500"));
        const GraphSettings loaded = GraphSettingsStore::Load(QString(), QString::fromLatin1(mode));
        EXPECT_EQ(loaded.YAxisMax, 100) << mode;
        EXPECT_EQ(sandbox.Stored(section, QStringLiteral("YAxisMax")), QStringLiteral("500")) << mode;

        // The command works on the loaded settings, whose maximum is already 100, and carries it
        // along, so the save writes 100 over the 500.
        const GraphSettings next = GraphStyleCommands::Apply(GraphCommand::Graph3D, loaded);
        GraphSettingsStore::Save(QString(), QString::fromLatin1(mode), next);
        EXPECT_EQ(sandbox.Stored(section, QStringLiteral("YAxisMax")), QStringLiteral("100")) << mode;
    }
}

TEST(GraphSettingsLoad, AModeInOtherCaseKeepsASectionOfItsOwn)
{
    SettingsSandbox sandbox;
    // Type 2 is not the default of this mode, which is 1, so the load below can give 2 only by
    // finding the section just saved.
    GraphSettingsStore::Save(QString(), QStringLiteral("pms"), GraphSettings{2, 4, 2, 100});
    EXPECT_EQ(sandbox.Stored(QStringLiteral("Graphs\\pms"), QStringLiteral("GraphType")), QStringLiteral("2"));
    EXPECT_EQ(GraphSettingsStore::Load(QString(), QStringLiteral("pms")).GraphType, 2);
}

// The load hands on any number as it stands, 7 and 0 included. The replacement is made when the
// drawn type or maximum is asked for, and the mode is passed again there because the default
// depends on it: 3 for RDI, 1 for PMS.
TEST(GraphSettingsLoad, ValuesOutsideTheKindsAreKeptButDrawnAsTheModesDefault)
{
    SettingsSandbox sandbox;
    sandbox.Store(QStringLiteral("Graphs\\RDI"), QStringLiteral("GraphType"), QStringLiteral("7"));
    sandbox.Store(QStringLiteral("Graphs\\RDI"), QStringLiteral("YAxisMax"), QStringLiteral("0"));
    sandbox.Store(QStringLiteral("Graphs\\PMS"), QStringLiteral("GraphType"), QStringLiteral("0"));
    const GraphSettings rdi = GraphSettingsStore::Load(QString(), QStringLiteral("RDI"));
    EXPECT_EQ(rdi.GraphType, 7);
    EXPECT_EQ(rdi.YAxisMax, 0);
    EXPECT_EQ(GraphSettingsStore::DrawnType(rdi, QStringLiteral("RDI")), 3);
    EXPECT_EQ(GraphSettingsStore::DrawnAxisMaxPercent(rdi, QStringLiteral("RDI")), 300);
    const GraphSettings pms = GraphSettingsStore::Load(QString(), QStringLiteral("PMS"));
    EXPECT_EQ(GraphSettingsStore::DrawnType(pms, QStringLiteral("PMS")), 1);
    // Nothing is rewritten by reading.
    EXPECT_EQ(sandbox.Stored(QStringLiteral("Graphs\\RDI"), QStringLiteral("GraphType")), QStringLiteral("7"));
}

TEST(GraphSettingsSave, WritesTheFourValuesAsDecimalText)
{
    SettingsSandbox sandbox;
    // Four different numbers, so two values written under each other's names would be noticed.
    GraphSettingsStore::Save(QStringLiteral("PRINT"), QStringLiteral("UL"), GraphSettings{4, 0, 1, 200});
    const QString section = QStringLiteral("Graphs\\PRINT\\UL");
    EXPECT_EQ(sandbox.Stored(section, QStringLiteral("GraphType")), QStringLiteral("4"));
    EXPECT_EQ(sandbox.Stored(section, QStringLiteral("GraphStyle")), QStringLiteral("0"));
    EXPECT_EQ(sandbox.Stored(section, QStringLiteral("GridStyle")), QStringLiteral("1"));
    EXPECT_EQ(sandbox.Stored(section, QStringLiteral("YAxisMax")), QStringLiteral("200"));
}

} // namespace a_graph_keeps_its_caption_and_settings_per_host_and_mode
