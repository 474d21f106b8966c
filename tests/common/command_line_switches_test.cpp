// What the command line does at start-up: which switches are obeyed, which are
// only taken out, what is left as the file argument, the web-address test that
// decides whether that argument is a file at all, and the fixed grid columns.
#include "common/CommandLine.h"
#include "common/diagnostics/DebugMod.h"
#include "common/GlobalConstants.h"
#include "common/ProductVariant.h"
#include "common/StartupFlags.h"

#include <gtest/gtest.h>

namespace {

// Every program-wide flag as at process start, before and after each case.
class CommandLineSwitches : public ::testing::Test {
protected:
    void SetUp() override { ResetFlags(); }
    void TearDown() override { ResetFlags(); }

    // ErrorHandlersOn is reset to false although a start without switches ends with it true. A
    // case that expects true therefore proves that the start-up turned it on, and only -noerrh
    // leaves it off.
    static void ResetFlags()
    {
        DebugMod::ResetForTests();
        DebugMod::ErrorHandlersOn = false;
        MainModule::SetExeNameOverride(QString());
        MainModule::StressTestRequested = false;
        MainModule::ExtendedFeaturesOn = false;
        MainModule::XmlPublisherOn = false;
        MainModule::SaveTestMode = false;
        MainModule::UpdateSchemaMode = false;
        MainModule::BatchPublishMode = false;
        MainModule::CreateDatabaseRequested = false;
        MainModule::UpdateServiceModeValue = 0;
        MainModule::TivenLayoutMode = false;
        MainModule::InterviewMode = false;
    }

    // The start-up's reading of the arguments; returns the file argument.
    static QString Start(const QStringList &arguments)
    {
        // The order matters. The diagnostic switches are read from the raw line, which stays
        // whole, while the next two calls take their switches out of the working copy. What
        // survives is the file argument, and the last trim drops the blanks left where switches
        // stood.
        const QString raw = MainModule::RawCommandLine(arguments);
        MainModule::ReadDiagnosticSwitches(raw);
        QString working = raw.trimmed();
        MainModule::ReadEditionSwitches(working);
        MainModule::ReadSwitches(working);
        return working.trimmed();
    }
};

// The defaults are the state after a start without switches, so a case names only what its
// switches change. A field left out is still checked, which catches a switch that sets a flag it
// should not touch.
struct Expected {
    QString file{};
    bool log = false;
    bool errorHandlers = true;
    bool developer = false;
    bool extended = false;
    bool saveTest = false;
    bool create = false;
    int updateMode = 0;
    QString exeOverride{};
    bool updateSchema = false;
    bool batchPublish = false;
    bool tiven = false;
    bool stress = false;
    bool interview = false;
};

struct SwitchCase {
    QStringList arguments;
    Expected expected;
};

TEST_F(CommandLineSwitches, FlagsAndFileArgumentFollowTheSwitches)
{
    // Some results depend on combinations. -u4 wins over -u1 in either order, and -u0 gives mode
    // 3. -autosave turns on the save test only together with -devenv, but is taken out either way.
    // After -c is obeyed, -create stays behind as the file argument. A switch text inside a longer
    // word is left alone: x-log stays, and so does the -a in Study-a data.CXB, whose quotes also
    // remain in the result.
    const SwitchCase cases[] = {
        {{"a.cxb", "--log"}, {.file = "a.cxb"}},
        {{"--log"}, {.file = ""}},
        {{"-LOG", "a.cxb"}, {.file = "a.cxb", .log = true}},
        {{"x-log", "a.cxb"}, {.file = "x-log a.cxb"}},
        {{"-noerrh", "-Debug", "-ide", "-testmode"}, {.errorHandlers = false}},
        {{"-cobj", "-c"}, {.create = true}},
        {{"-c", "-create"}, {.file = "-create", .create = true}},
        {{"-create", "a.cxb"}, {.file = "a.cxb", .create = true}},
        {{"-u1", "-u4"}, {.updateMode = 4}},
        {{"-u4", "-u1"}, {.updateMode = 4}},
        {{"-u0"}, {.updateMode = 3}},
        {{"-u2", "a.cxb"}, {.file = "a.cxb", .updateMode = 2}},
        {{"-autosave", "a.cxb"}, {.file = "a.cxb"}},
        {{"-devenv", "-autosave", "a.cxb"},
         {.file = "a.cxb", .developer = true, .extended = true, .saveTest = true}},
        {{"-devenv", "a.cxb"}, {.file = "a.cxb", .developer = true, .extended = true}},
        {{"-ombrixex"}, {.extended = true}},
        {{"-menuvo", "a.mvb"}, {.file = "a.mvb", .exeOverride = "mv"}},
        {{"-updateschema", "a.cxb"}, {.file = "a.cxb", .updateSchema = true}},
        {{"-RUN:PLI", "a.cxb"}, {.file = "a.cxb", .batchPublish = true}},
        {{"-tiven", "-stress"}, {.tiven = true, .stress = true}},
        {{"-q", "-query", "-testexp", "-a", "-as", "-r", "-synch", "a.cxb"}, {.file = "a.cxb"}},
        {{"-interview", "-devenv"}, {.file = "", .developer = true, .extended = true, .interview = true}},
        {{"Study-a data.CXB"}, {.file = "\"Study-a data.CXB\""}},
        {{"Study-a data.CXB", "-a"}, {.file = "\"Study-a data.CXB\""}},
    };
    for (const SwitchCase &c : cases) {
        // Names the arguments, joined by bars, in each failure message of this round.
        SCOPED_TRACE(c.arguments.join(QLatin1Char('|')).toStdString());
        // SetUp runs once for the whole test, so each round has to clear the flags of the one
        // before.
        ResetFlags();
        // Starts as true so that the check at the end of the round proves the start-up clears it.
        DebugMod::StressTestRunning = true;
        const Expected &e = c.expected;
        EXPECT_EQ(Start(c.arguments), e.file);
        EXPECT_EQ(DebugMod::LogToFile, e.log);
        EXPECT_EQ(DebugMod::ErrorHandlersOn, e.errorHandlers);
        EXPECT_EQ(DebugMod::DeveloperMode, e.developer);
        EXPECT_EQ(MainModule::ExtendedFeaturesOn, e.extended);
        EXPECT_EQ(MainModule::SaveTestMode, e.saveTest);
        EXPECT_EQ(MainModule::CreateDatabaseRequested, e.create);
        EXPECT_EQ(MainModule::UpdateServiceModeValue, e.updateMode);
        EXPECT_EQ(MainModule::ExeNameOverride(), e.exeOverride);
        EXPECT_EQ(MainModule::UpdateSchemaMode, e.updateSchema);
        EXPECT_EQ(MainModule::BatchPublishMode, e.batchPublish);
        EXPECT_EQ(MainModule::TivenLayoutMode, e.tiven);
        EXPECT_EQ(MainModule::StressTestRequested, e.stress);
        EXPECT_EQ(MainModule::InterviewMode, e.interview);
        EXPECT_FALSE(DebugMod::StressTestRunning);
        EXPECT_FALSE(MainModule::XmlPublisherOn);
    }
}

TEST_F(CommandLineSwitches, DoubledDashIsTakenOutButNotObeyed)
{
    // TakeSwitch looks for the doubled form first. It cuts out --LOG whatever its case, puts one
    // blank in its place, changes switchText to the form it took and reports not found. The two
    // blanks around the switch and the new one make the three in the result.
    QString line = QStringLiteral("a.cxb --LOG -log");
    QString switchText = QStringLiteral("-log");
    // Starts as true, so the false afterwards must have been written by the call.
    bool found = true;
    MainModule::TakeSwitch(line, switchText, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(switchText, QStringLiteral("--log"));
    EXPECT_EQ(line, QStringLiteral("a.cxb   -log"));

    // The first call left --log in switchText, so it is set again before the second. Now the
    // single-dash form is found, and its replacement blank joins the three already there to make
    // four.
    switchText = QStringLiteral("-log");
    MainModule::TakeSwitch(line, switchText, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(line, QStringLiteral("a.cxb    "));
}

TEST_F(CommandLineSwitches, RawLineQuotesOnlyArgumentsWithBlanks)
{
    EXPECT_EQ(MainModule::RawCommandLine(QStringList{"-log", "My Data.cxb", "x"}),
              QStringLiteral("-log \"My Data.cxb\" x"));
    EXPECT_EQ(MainModule::RawCommandLine(QStringList{}), QString());
    // The strings are writable arrays because argv holds plain char pointers. The first entry is
    // the program and does not appear in the line, so a count of 3 yields two arguments.
    char program[] = "cibolux";
    char first[] = "-LOG";
    char second[] = "a b.cxb";
    char *argv[] = {program, first, second, nullptr};
    EXPECT_EQ(MainModule::RawCommandLine(3, argv), QStringLiteral("-LOG \"a b.cxb\""));
    // The switch is matched without regard to case, and has to begin a word: in x-log y it follows
    // a letter and does not count.
    EXPECT_TRUE(MainModule::IsSwitchPresent(QStringLiteral(" -LOG "), QStringLiteral("-log")));
    EXPECT_FALSE(MainModule::IsSwitchPresent(QStringLiteral("x-log y"), QStringLiteral("-log")));
}

TEST(WebAddress, SchemesAndLeadingBlanks)
{
    const struct {
        const char *text;
        bool isUrl;
    } cases[] = {
        {"http://example.org/db", true},
        {"HTTPS://example.org", true},
        {"   http://example.org", true},
        {"https://", true},
        {"www.example.org", true},
        {"WWW.example.org", true},
        {"  www.example.org", false},
        {"ftp://example.org", false},
        {"file:///home/a.cxb", false},
        {"/home/www.example.cxb", false},
        {"http:/example.org", false},
        {"httpx://example.org", false},
        {"www", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MainModule::IsUrl(QString::fromLatin1(c.text)), c.isUrl) << c.text;
}

TEST(FoodGrid, FixedColumnsAreOneToSixTenAndFourteen)
{
    // The range runs past both ends of the fixed columns, so the neighbours 0, 7, 9, 11, 13 and 15
    // are checked as not fixed.
    for (int16_t column = 0; column <= 20; ++column) {
        const bool fixed = (column >= 1 && column <= 6) || column == 10 || column == 14;
        EXPECT_EQ(GlobalConstants::IsFixedFoodGridColumn(column), fixed) << column;
    }
    EXPECT_FALSE(GlobalConstants::IsFixedFoodGridColumn(-1));
}

} // namespace
