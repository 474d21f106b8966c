// The settings file "cx.ini": which lines give pairs, line ends of either system,
// and which values switch a feature on.
#include "common/diagnostics/INIFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Feeds settings text to INIFile, either as a string or through files in a temporary folder, and
// checks the pairs it keeps. Parsing splits the text into lines, accepts those with exactly one
// equal sign and a key, and trims blanks but not tabs. Lookup ignores case, and IsOn accepts only
// the word TRUE. The last tests cover the link to a file: a missing one is created, Save writes
// back to it, and loading from a string breaks the link.
TEST(SettingsFile, KeysAndValuesIgnoreCaseAndBlanks)
{
    INIFile ini;
    ini.InitFromString(QStringLiteral("extendedfeatures = true\r\nTestMode=TRUE \r\n"));
    EXPECT_TRUE(ini.IsOn(QStringLiteral("ExtendedFeatures")));
    EXPECT_TRUE(ini.IsOn(QStringLiteral("TESTMODE")));
    EXPECT_EQ(ini.value(QStringLiteral("EXTENDEDFEATURES")), QStringLiteral("true"));
}

TEST(SettingsFile, OnlyTrueSwitchesAFeatureOn)
{
    // The whole value must match, so "TRUE1" fails. Blanks around it are trimmed but a tab is not,
    // so "\tTRUE" fails too.
    const struct {
        const char *value;
        bool on;
    } cases[] = {{"TRUE", true}, {"true", true}, {"True", true}, {"  TRUE  ", true},
                 {"YES", false}, {"1", false},   {"", false},     {"TRUE1", false}, {"\tTRUE", false}};
    for (const auto &c : cases) {
        INIFile ini;
        ini.InitFromString(QStringLiteral("XmlPublisher=") + QString::fromLatin1(c.value));
        EXPECT_EQ(ini.IsOn(QStringLiteral("XmlPublisher")), c.on) << '"' << c.value << '"';
    }
}

TEST(SettingsFile, ALineWithTwoEqualSignsIsSkipped)
{
    INIFile ini;
    // Of the four lines only TestMode counts: the first has two equal signs, the third has none
    // and the last has no key.
    ini.InitFromString(QStringLiteral("ExtendedFeatures=TRUE=1\r\nTestMode=TRUE\r\nno pair here\r\n=orphan\r\n"));
    EXPECT_EQ(ini.Count(), 1);
    EXPECT_FALSE(ini.IsOn(QStringLiteral("ExtendedFeatures")));
    EXPECT_EQ(ini.value(QStringLiteral("ExtendedFeatures")), QString());
    EXPECT_TRUE(ini.IsOn(QStringLiteral("TestMode")));
}

TEST(SettingsFile, LineEndsOfEitherSystemGiveTheSameKeys)
{
    // The third entry has blanks around the equal sign and at its end, so trimming is checked with
    // each kind of line end.
    const QString body[] = {QStringLiteral("ExtendedFeatures=TRUE"), QStringLiteral("PublishCXSFolder=/srv/publish"),
                            QStringLiteral("MapFDDTermsPath = /srv/terms ")};
    const char *ends[] = {"\r\n", "\n", "\r"};
    for (const char *end : ends) {
        INIFile ini;
        ini.InitFromString(body[0] + QLatin1String(end) + body[1] + QLatin1String(end) + body[2] + QLatin1String(end));
        // The line end is printed in hex because the raw characters would not be visible in a
        // failure message.
        EXPECT_EQ(ini.Count(), 3) << "line end " << QByteArray(end).toHex().constData();
        EXPECT_TRUE(ini.IsOn(QStringLiteral("ExtendedFeatures")));
        EXPECT_EQ(ini.value(QStringLiteral("PublishCXSFolder")), QStringLiteral("/srv/publish"));
        EXPECT_EQ(ini.value(QStringLiteral("MapFDDTermsPath")), QStringLiteral("/srv/terms"));
    }
}

TEST(SettingsFile, ARepeatedKeyTakesItsLastValue)
{
    INIFile ini;
    ini.InitFromString(QStringLiteral("TestMode=TRUE\nOther=1\ntestmode=FALSE\n"));
    EXPECT_EQ(ini.Count(), 2);
    EXPECT_FALSE(ini.IsOn(QStringLiteral("TestMode")));
    // The later value replaces the earlier one, but the pair keeps its first position and the
    // spelling "TestMode".
    EXPECT_EQ(ini.KeyAt(0), QStringLiteral("TestMode"));
}

TEST(SettingsFile, TabsStayPartOfKeyAndValue)
{
    INIFile ini;
    // Only the blank after the equal sign goes; the tab before it belongs to the key, so looking
    // up "Key" finds nothing.
    ini.InitFromString(QStringLiteral("Key\t= value\t"));
    EXPECT_EQ(ini.value(QStringLiteral("Key\t")), QStringLiteral("value\t"));
    EXPECT_EQ(ini.value(QStringLiteral("Key")), QString());
}

TEST(SettingsFile, AnEmptyOrMissingFileLeavesEverythingOff)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cx.ini"));
    INIFile ini;
    ini.InitFromFile(path); // created empty, as the class does for a missing file
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(ini.Count(), 0);
    EXPECT_FALSE(ini.IsOn(QStringLiteral("ExtendedFeatures")));
    EXPECT_EQ(ini.value(QStringLiteral("ReferenceCXSFolder")), QString());
    EXPECT_EQ(ini.FileName(), path);
}

TEST(SettingsFile, FilesFromWindowsAndLinuxReadAlike)
{
    QTemporaryDir dir;
    // The same accented letter is one byte, E9, in the Windows code page and two bytes, C3 A9, in
    // UTF-8. A lone E9 is not valid UTF-8, so reading both files as UTF-8 would spoil the first.
    const QByteArray windows = "ExtendedFeatures=TRUE\r\nXmlPublisherPath=C:\\Caf\xe9\r\n";
    const QByteArray unixText = "ExtendedFeatures=TRUE\nXmlPublisherPath=C:\\Caf\xc3\xa9\n";
    QString values[2];
    int i = 0;
    for (const QByteArray &bytes : {windows, unixText}) {
        const QString path = dir.filePath(QStringLiteral("cx%1.ini").arg(i));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Writes the buffered bytes to disk before INIFile opens the same path.
        f.close();
        INIFile ini;
        ini.InitFromFile(path);
        EXPECT_TRUE(ini.IsOn(QStringLiteral("ExtendedFeatures")));
        values[i++] = ini.value(QStringLiteral("XmlPublisherPath"));
    }
    EXPECT_EQ(values[0], QStringLiteral("C:\\Caf\u00e9"));
    EXPECT_EQ(values[1], values[0]);
}

TEST(SettingsFile, InitFromStringForgetsTheFile)
{
    QTemporaryDir dir;
    INIFile ini;
    ini.InitFromFile(dir.filePath(QStringLiteral("cx.ini")));
    ini.InitFromString(QStringLiteral("CurrentBuild=2562"));
    EXPECT_EQ(ini.FileName(), QString());
    // Without a file name Save has no target and raises, instead of writing over the file loaded
    // before.
    EXPECT_THROW(ini.Save(), CxError);
}

TEST(SettingsFile, SaveWritesEveryPairInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cx.ini"));
    INIFile ini;
    ini.InitFromFile(path);
    ini.setValue(QStringLiteral("B"), QStringLiteral("2"));
    ini.setValue(QStringLiteral("A"), QStringLiteral("1"));
    // "b" finds the existing "B", so its value changes from 2 to 3 while place and spelling stay,
    // giving "B=3" ahead of "A=1".
    ini.setValue(QStringLiteral("b"), QStringLiteral("3"));
    ini.Save();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("B=3\r\nA=1\r\n"));
}

TEST(SettingsFile, AnUnreadableFileRaisesAFileError)
{
    INIFile ini;
    // A missing file would be created, but here its folder is missing too, so that fails and the
    // error reaches the caller.
    EXPECT_THROW(ini.InitFromFile(QStringLiteral("/nonexistent/folder/cx.ini")), CxError);
}
