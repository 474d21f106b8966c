// Settings are kept per user, per variant and per major version in INI files, read
// back with a type code and a default, and always written as text.
#include "CommonTestSupport.h"

#include "common/SettingsStore.h"
#include "common/StartupFlags.h"

#include <QFile>
#include <QSettings>

using namespace Win32API;

namespace {

// GoogleTest builds a new fixture object for each test, so each one gets its own sandbox, set up
// before the body and taken down after it.
class SettingsStore : public ::testing::Test {
protected:
    CommonTest::SettingsSandbox sandbox;

    // Puts a value straight into the per-user file, as another program might.
    void Plant(const QString &key, const QVariant &value)
    {
        // Goes around WriteSetting, so a test can store what that would turn into text, such as a
        // list. The key is used as given and must carry the version itself, as in
        // "6/General/Word". The QSettings object writes its changes out when it is destroyed on
        // return.
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "Ombrix Software", "Cibolux");
        s.setValue(key, value);
    }
};

} // namespace

TEST_F(SettingsStore, KeysFollowTheSystemLayout)
{
    // A leading backslash on the section is dropped, and an empty section leaves no backslash at
    // the end.
    EXPECT_EQ(SettingsKey("General"), "SOFTWARE\\Ombrix Software\\Cibolux\\6\\General");
    EXPECT_EQ(SettingsKey("\\General"), SettingsKey("General"));
    EXPECT_EQ(SettingsKey(""), "SOFTWARE\\Ombrix Software\\Cibolux\\6");
    EXPECT_EQ(SettingsKey("Graphs\\Window"), "SOFTWARE\\Ombrix Software\\Cibolux\\6\\Graphs\\Window");
    EXPECT_EQ(LegacySettingsKey("General"), "SOFTWARE\\Ombrix Software\\Cibolux\\3.0\\RT\\General");
    {
        CommonTest::RunAs menuvo("MV");
        EXPECT_EQ(SettingsKey("General"), "SOFTWARE\\Ombrix Software\\Menuvo\\6\\General");
        // The legacy key stays under Cibolux even when the program runs as Menuvo.
        EXPECT_EQ(LegacySettingsKey(""), "SOFTWARE\\Ombrix Software\\Cibolux\\3.0\\RT");
    }
}

TEST_F(SettingsStore, ValuesLandInTheProductsIniFileUnderTheVersion)
{
    WriteSetting("Graphs\\Window", "Width", Variant(int32_t(9000)));
    WriteSetting("", "DatabasePath", Variant("/data/clinic.CXB"));
    const QString file = SettingsFilePath(RegRoot::CurrentUser, "Ombrix Software", "Cibolux");
    EXPECT_EQ(file, sandbox.UserFolder() + "/Ombrix Software/Cibolux.ini");
    // Opens the file directly, so the test sees what was stored and not what ReadSetting makes of
    // it. The backslashes of the section have become groups, and the number 9000 is there as text.
    QSettings ini(file, QSettings::IniFormat);
    EXPECT_EQ(ini.value("6/Graphs/Window/Width").toString(), "9000");
    EXPECT_EQ(ini.value("6/DatabasePath").toString(), "/data/clinic.CXB");
    EXPECT_FALSE(ini.contains("6/graphs/window/width")) << "keys keep their exact case";

    CommonTest::RunAs menuvo("menuvo");
    // ReadSetting returns text whatever the type code, so the numeric default -1 comes back as
    // "-1".
    EXPECT_EQ(ReadSetting("Graphs\\Window", "Width", Variant(-1), SettingType::Long), "-1")
        << "the variants keep separate settings";
}

TEST_F(SettingsStore, PerDatabaseSectionsFlattenThePath)
{
    // Both kinds of separator in the path become "|", which keeps the whole path one level deep.
    // Left as they were, the slashes would open a group for each folder. The drive's colon stays.
    const QString section = DatabaseSettingsSection("/home/ann/Clinic Data/trial.cxb", "Label");
    EXPECT_EQ(section, "databases\\|home|ann|Clinic Data|trial.cxb\\Label");
    WriteSetting(section, "Serve", Variant("100"));
    QSettings ini(SettingsFilePath(RegRoot::CurrentUser, "Ombrix Software", "Cibolux"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("6/databases/|home|ann|Clinic Data|trial.cxb/Label/Serve").toString(), "100");
    EXPECT_EQ(ReadSetting(section, "Serve", Variant(""), SettingType::Text), "100");
    EXPECT_EQ(DatabaseSettingsSection("C:\\Data\\a.cxb", "X"), "databases\\C:|Data|a.cxb\\X");
}

TEST_F(SettingsStore, BooleansReadBackAsTrueAndFalse)
{
    WriteSetting("General", "Flag", Variant(true));
    EXPECT_EQ(ReadSetting("General", "Flag", Variant(false), SettingType::Boolean), "True");
    WriteSettingBool("General", "Flag", false);
    EXPECT_EQ(ReadSetting("General", "Flag", Variant(true), SettingType::Boolean), "False");
    // Read as Text, the value shows the stored word itself: "False", not 0.
    EXPECT_EQ(ReadSetting("General", "Flag", Variant(true), SettingType::Text), "False");
}

TEST_F(SettingsStore, TypeCodesConvertOrFallBackToTheDefault)
{
    Plant("6/General/Empty", "");
    Plant("6/General/Word", "abc");
    Plant("6/General/Big", "40000");
    Plant("6/General/Number", 12);
    Plant("6/General/Half", "2.5");
    Plant("6/General/When", "2009-03-04");
    // The type code decides what counts as readable. An empty value is a proper Text, so it beats
    // "dflt", but as a number or date it gives the default. 40000 is above 32767, the top of a
    // 16-bit Integer, so that code yields the default 7 while Long yields 40000. "2.5" becomes "2"
    // as Integer and stays "2.5" as Single. Defaults come back as text too: true as "True".
    struct Case {
        const char *name;
        Variant defaultValue;
        int code;
        QString out;
    } cases[] = {
        {"Empty", Variant("dflt"), SettingType::Text, ""},
        {"Empty", Variant(int32_t(5)), SettingType::Long, "5"},
        {"Empty", Variant(1.5), SettingType::Single, "1.5"},
        {"Word", Variant(int32_t(5)), SettingType::Long, "5"},
        {"Big", Variant(int32_t(7)), SettingType::Integer, "7"},
        {"Big", Variant(int32_t(7)), SettingType::Long, "40000"},
        {"Number", Variant(""), SettingType::Text, "12"},
        {"Half", Variant(int32_t(0)), SettingType::Integer, "2"},
        {"Half", Variant(int32_t(0)), SettingType::Single, "2.5"},
        {"Empty", Variant("2000-01-01"), SettingType::Date, "2000-01-01"},
        {"When", Variant(""), SettingType::Date, "2009-03-04"},
        {"Word", Variant(false), SettingType::Boolean, "False"},
        {"Missing", Variant(true), SettingType::Boolean, "True"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadSetting("General", c.name, c.defaultValue, c.code), c.out) << c.name << " code " << c.code;
}

TEST_F(SettingsStore, OutOfRangeIntegersGiveTheDefault)
{
    // 99999999999 is above 2147483647, the top of a 32-bit number; it must give the default and
    // not a wrapped or clipped value.
    WriteSetting("Window", "Top", Variant("99999999999"));
    EXPECT_EQ(ReadSetting("Window", "Top", Variant(int32_t(15)), SettingType::Long), "15");
    EXPECT_EQ(ReadSettingLong("Window", "Top", 15), 15);
    WriteSetting("Window", "Left", Variant("40000"));
    EXPECT_EQ(ReadSetting("Window", "Left", Variant(int32_t(3)), SettingType::Integer), "3");
}

TEST_F(SettingsStore, DeveloperModeReportsUnreadableValuesWithTextDefaults)
{
    Plant("6/General/Word", "abc");
    // A global flag: it is switched off again below, so that the later checks and tests run
    // without it.
    DebugMod::DeveloperMode = true;
    {
        CommonTest::ExpectReports reports;
        EXPECT_EQ(ReadSetting("General", "Word", Variant(int32_t(1)), SettingType::Integer), "1");
        EXPECT_TRUE(reports.Signatures().isEmpty()) << "a numeric default is quiet";
        // Same stored word, but the default "x" is text, and now the failed read is reported. The
        // signature ends in the name of the setting.
        EXPECT_EQ(ReadSetting("General", "Word", Variant("x"), SettingType::Boolean), "x");
        EXPECT_TRUE(reports.Has("A-WIN738734-Word"));
    }
    DebugMod::DeveloperMode = false;
    CommonTest::ExpectReports reports;
    EXPECT_EQ(ReadSetting("General", "Word", Variant("x"), SettingType::Boolean), "x");
    // An unknown type code gives an empty text, not the default, and is reported with the code
    // even outside developer mode.
    EXPECT_EQ(ReadSetting("General", "Word", Variant("x"), 99), "");
    EXPECT_TRUE(reports.Has("A-WIN287897-99"));
}

TEST_F(SettingsStore, BoolAndLongReadersUseTheCallersDefault)
{
    Plant("6/General/Zero", "0");
    Plant("6/General/Yes", "yes");
    WriteSettingBool("General", "On", true);
    // "0" is a readable false and beats the default true.
    EXPECT_FALSE(ReadSettingBool("General", "Zero", true));
    EXPECT_TRUE(ReadSettingBool("General", "On", false));
    // "yes" is not understood as a boolean, so the answer follows the default: true here, false in
    // the next line. One call alone could not tell this from a real reading.
    EXPECT_TRUE(ReadSettingBool("General", "Yes", true));
    EXPECT_FALSE(ReadSettingBool("General", "Yes", false));
    EXPECT_TRUE(ReadSettingBool("General", "Missing", true));
    EXPECT_EQ(ReadSettingLong("General", "Zero", 9), 0);
    EXPECT_EQ(ReadSettingLong("General", "Yes", 9), 9);
}

TEST_F(SettingsStore, MachineWideValuesComeFromTheSystemFile)
{
    // Asked before anything is stored, so the default must come back. After SetRegValue the number
    // 2 is returned as the text "2".
    EXPECT_EQ(ReadMachineSetting("", "UpdateServiceMode", "none"), "none");
    bool ok = false;
    SetRegValue(RegRoot::LocalMachine, SettingsKey(""), "UpdateServiceMode", Variant(int32_t(2)), ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ReadMachineSetting("", "UpdateServiceMode", "none"), "2");
    EXPECT_EQ(ReadSetting("", "UpdateServiceMode", Variant("user"), SettingType::Text), "user")
        << "per-user reads never see machine-wide values";
    EXPECT_TRUE(QFile::exists(sandbox.MachineFolder() + "/Ombrix Software/Cibolux.ini"));
}

TEST_F(SettingsStore, RegistryPrimitivesAcceptTextAndNumbersOnly)
{
    const QString key = SettingsKey("General");
    // A list is neither text nor number, so GetRegValue treats it like a missing value and gives
    // the default.
    Plant("6/General/List", QStringList{"a", "b"});
    Plant("6/General/Count", 42);
    EXPECT_EQ(GetRegValue(RegRoot::CurrentUser, key, "List", Variant("dflt")).ToString(), "dflt");
    EXPECT_EQ(GetRegValue(RegRoot::CurrentUser, key, "Missing", Variant("dflt")).ToString(), "dflt");
    EXPECT_EQ(GetRegValue(RegRoot::CurrentUser, "Control Panel\\International", "iCountry", Variant("x")).ToString(),
              "x");
    // These two primitives return a status, 0 for success. QueryRegValue thus tells a failed read
    // from a stored value, which GetRegValue hides behind its default.
    EXPECT_EQ(WriteRegValue(RegKey{RegRoot::CurrentUser, key}, "Stored", RegNumber, Variant(int32_t(7))), 0);
    Variant v;
    EXPECT_EQ(QueryRegValue(RegKey{RegRoot::CurrentUser, key}, "Stored", v), 0);
    EXPECT_EQ(v.ToString(), "7");
    EXPECT_NE(QueryRegValue(RegKey{RegRoot::CurrentUser, key}, "List", v), 0);
    // Starts as true, so only the call itself can have turned it to false for a key outside the
    // software tree.
    bool ok = true;
    SetRegValue(RegRoot::CurrentUser, "NotSoftware\\x\\y", "v", Variant("t"), ok);
    EXPECT_FALSE(ok);
}

TEST_F(SettingsStore, LegacyKeyReadsTypedValuesAndComplainsOfBadOnes)
{
    WriteLegacySetting("General", "Progress", "2009-05-06");
    // The legacy reader returns a typed Variant where ReadSetting returns text, so the type itself
    // is checked. An empty stored text gives the empty default, not a date.
    EXPECT_EQ(ReadLegacySetting("General", "Progress", Variant(), SettingType::Date).Type(), VarType::Date);
    WriteLegacySetting("General", "Progress", "");
    EXPECT_TRUE(ReadLegacySetting("General", "Progress", Variant(), SettingType::Date).IsEmpty());
    WriteLegacySetting("General", "Count", "many");
    // Clears earlier messages, so that the last one recorded belongs to the read below.
    GlobalX::ClearRecordedMessages();
    EXPECT_EQ(ReadLegacySetting("General", "Count", Variant(int32_t(3)), SettingType::Long).ToInt32(), 3);
    // Must stop the test when nothing was recorded, because back() on an empty container is
    // undefined.
    ASSERT_FALSE(GlobalX::RecordedMessages().empty());
    EXPECT_EQ(GlobalX::RecordedMessages().back().text, "Invalid registry key: Count (many)");
    QSettings ini(SettingsFilePath(RegRoot::CurrentUser, "Ombrix Software", "Cibolux"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("3.0/RT/General/Count").toString(), "many");
}

TEST_F(SettingsStore, BetaBuildsRefuseUnknownSections)
{
    MainModule::SetBetaNumber(3);
    {
        CommonTest::ExpectReports reports;
        // The returned keys are not used; only the reports matter. The check looks at the first
        // part of the section, so "AutoSave\Recovery" passes by "AutoSave" and "Bogus\Deeper" is
        // reported as "Bogus" alone. A section with a leading backslash passes as well.
        SettingsKey("General");
        SettingsKey("AutoSave\\Recovery");
        SettingsKey("\\anything");
        EXPECT_TRUE(reports.Signatures().isEmpty());
        SettingsKey("Bogus\\Deeper");
        EXPECT_TRUE(reports.Has("F-WN9823-Bogus"));
    }
    // Beta number 0 stands for a release build; the same unknown section then raises no report.
    MainModule::SetBetaNumber(0);
    CommonTest::ExpectReports reports;
    SettingsKey("Bogus");
    EXPECT_TRUE(reports.Signatures().isEmpty()) << "a release build makes no check";
}

TEST_F(SettingsStore, NamedGeneralSettings)
{
    EXPECT_EQ(GlobalX::GetDatabasePath(), "");
    GlobalX::SetDatabasePath("/data/a.cxb");
    EXPECT_EQ(GlobalX::GetDatabasePath(), "/data/a.cxb");
    GlobalX::SetInterviewDatabasePath("/data/i.cxb");
    EXPECT_EQ(GlobalX::GetInterviewDatabasePath(), "/data/i.cxb");
    EXPECT_FALSE(GlobalX::GetDoNotShowStartWindow());
    GlobalX::SetDoNotShowStartWindow(true);
    EXPECT_TRUE(GlobalX::GetDoNotShowStartWindow());
    GlobalX::SetDoNotShowStartWindow(false);
    // A requested stress test makes the getter answer true although false was stored just before.
    // The file is read further down to show that the stored value is still "False".
    MainModule::StressTestRequested = true;
    EXPECT_TRUE(GlobalX::GetDoNotShowStartWindow());
    MainModule::StressTestRequested = false;
    GlobalX::SetDefaultFolderPath("/data");
    EXPECT_EQ(GlobalX::GetDefaultFolderPath(), "/data");
    QSettings ini(SettingsFilePath(RegRoot::CurrentUser, "Ombrix Software", "Cibolux"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("6/General/DoNotShowOpenDBDlgAtStart").toString(), "False");
    // The interview database has a key of its own, "IDatabasePath", so setting it leaves the
    // ordinary database path alone.
    EXPECT_EQ(ini.value("6/General/IDatabasePath").toString(), "/data/i.cxb");

    // With a program name that fits no variant, storing the database path is reported.
    CommonTest::RunAs unknown("other");
    CommonTest::ExpectReports reports;
    GlobalX::SetDatabasePath("/x");
    EXPECT_TRUE(reports.Has("A-GX993982"));
}
