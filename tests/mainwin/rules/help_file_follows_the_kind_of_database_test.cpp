// The help file follows the program's name and the kind of the open database,
// is found in the program folder in any letter case (or, for developers, in
// the help folder beside it), and a change of kind is told once.
#include "mainwin/rules/HelpFileRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace help_file_follows_the_kind_of_database_test {
namespace {

using namespace HelpFileRules;

// The name is the program's name in capitals plus NL for labelling or PRO for dietary analysis;
// "Cx" with labelling gives CXNL.
TEST(HelpFile, IsNamedAfterTheProgramAndTheKindInCapitals)
{
    const struct {
        const char *program;
        int32_t edition;
        const char *name;
    } cases[] = {
        {"cibolux", kLabellingEdition, "CIBOLUXNL"},
        {"cibolux", kDietaryAnalysisEdition, "CIBOLUXPRO"},
        {"Cx", kLabellingEdition, "CXNL"},
        // A database without a kind, or of another, is taken for dietary analysis.
        {"cibolux", 0, "CIBOLUXPRO"},
        {"cibolux", 1, "CIBOLUXPRO"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HelpFileName(QLatin1String(c.program), c.edition), QLatin1String(c.name))
            << c.program << " " << c.edition;
}

// Gives every test its own temporary folder with "bin" as the program folder and "help" beside it.
// GoogleTest builds a new fixture object per test, so files from one test cannot be found by
// another.
class HelpFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing folder is not
        // mistaken for a wrong path.
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("help")));
    }
    QString Program() const { return root_.path() + QStringLiteral("/bin"); }
    // Creates an empty file below the root and returns its full path for comparison. The folder
    // must exist already, because QFile does not create folders. EXPECT is used since the ASSERT
    // macros do not compile in a function that returns a value.
    QString Put(const QString &relative)
    {
        const QString path = root_.path() + QLatin1Char('/') + relative;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    // Deletes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir root_;
};

TEST_F(HelpFolders, TheProgramFolderHoldsTheFileInAnyLetterCase)
{
    const QString exact = Put(QStringLiteral("bin/CIBOLUXPRO.CHM"));
    EXPECT_EQ(HelpFilePath(Program(), QStringLiteral("CiboluxPro"), false), exact);
    // The file in capitals has to go first; otherwise both spellings would lie side by side on a
    // case-sensitive file system and the second lookup would prove nothing.
    QFile::remove(exact);
    const QString fromWindows = Put(QStringLiteral("bin/CiboluxPro.chm"));
    // The path comes back with the letters found on disk, not in the capitals that were looked
    // for, so it can be opened as it stands.
    EXPECT_EQ(HelpFilePath(Program(), QStringLiteral("CiboluxPro"), false), fromWindows);
    // A file in the program folder is taken even by a developer.
    Put(QStringLiteral("help/CIBOLUXPRO.CHM"));
    EXPECT_EQ(HelpFilePath(Program(), QStringLiteral("CiboluxPro"), true), fromWindows);
}

TEST_F(HelpFolders, AMissingFileIsLookedForBesideTheProgramOnlyByDevelopers)
{
    // For a missing file the path is still built, with the name in capitals, rather than left
    // empty.
    const QString inProgram = Program() + QStringLiteral("/CIBOLUXNL.CHM");
    // The ".." stays in the result. The paths are compared as text, so cleaning the path would
    // fail these checks.
    const QString inHelp = Program() + QStringLiteral("/../help/CIBOLUXNL.CHM");
    EXPECT_EQ(HelpFilePath(Program(), QStringLiteral("CiboluxNL"), false), inProgram);
    EXPECT_EQ(HelpFilePath(Program(), QStringLiteral("CiboluxNL"), true), inHelp) << "named even when missing";
    Put(QStringLiteral("help/CIBOLUXNL.CHM"));
    EXPECT_EQ(HelpFilePath(Program(), QStringLiteral("CiboluxNL"), true), inHelp);
    // The file now exists in the help folder, but without the developer flag the answer still
    // points to the program folder.
    EXPECT_EQ(HelpFilePath(Program(), QStringLiteral("CiboluxNL"), false), inProgram);
}

TEST_F(HelpFolders, AFolderOfPagesStandsForItsFileEvenForDevelopers)
{
    const QString inProgram = Program() + QStringLiteral("/CIBOLUXPRO.CHM");
    // With nothing in the program folder a developer is sent to the help folder. This is the state
    // the new folder changes below.
    EXPECT_EQ(HelpFilePath(Program(), QStringLiteral("CiboluxPro"), true),
              Program() + QStringLiteral("/../help/CIBOLUXPRO.CHM"));
    // The folder has the help file's name without .CHM and in mixed case. No CHM file is ever made
    // in this test.
    ASSERT_TRUE(QDir(Program()).mkdir(QStringLiteral("CiboluxPro")));
    // The result is the path of the file the folder stands for, not of the folder itself.
    EXPECT_EQ(HelpFilePath(Program(), QStringLiteral("CiboluxPro"), true), inProgram)
        << "the folder in the program folder, in any letter case";
    EXPECT_EQ(HelpFilePath(Program(), QStringLiteral("CiboluxPro"), false), inProgram);
}

TEST(HelpKindNotice, IsToldWhenTheHelpFileChangedAndOnlyForTheTwoKinds)
{
    const QString pro = QStringLiteral("/opt/cibolux/CIBOLUXPRO.CHM");
    const QString nl = QStringLiteral("/opt/cibolux/CIBOLUXNL.CHM");
    const QString labelling = QStringLiteral("You have opened a Cibolux database designed for new product development "
                                             "and nutrition labelling.\r\n\r\nCibolux help will be customized for "
                                             "these tasks.");
    const QString dietary = QStringLiteral("You have opened a Cibolux database designed for dietary analysis, menu "
                                           "planning and recipe analysis.\r\n\r\nCibolux help will be customized for "
                                           "these tasks.");
    // An empty notice means nothing is told. That holds when no help was shown before, when both
    // paths are equal apart from letter case, and when the kind is neither of the two. In the last
    // row the file does change from NL to PRO, but kind 0 has no text.
    const struct {
        const char *what;
        QString last;
        QString path;
        int32_t edition;
        QString notice;
    } cases[] = {
        {"help never shown", QString(), nl, kLabellingEdition, QString()},
        {"the same file", pro, pro, kDietaryAnalysisEdition, QString()},
        {"the same file in other capitals", QStringLiteral("/opt/Cibolux/CiboluxPro.chm"), pro,
         kDietaryAnalysisEdition, QString()},
        {"to labelling", pro, nl, kLabellingEdition, labelling},
        {"to dietary analysis", nl, pro, kDietaryAnalysisEdition, dietary},
        {"to a database of no known kind", nl, pro, 0, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KindChangeNotice(c.last, c.path, c.edition), c.notice) << c.what;
}

TEST(MenuvoHelp, IsThePageOnTheMakersSite)
{
    // The address passed in ends with a slash, and the page's path is joined to it without
    // doubling that slash.
    EXPECT_EQ(MenuvoHelpAddress(QStringLiteral("https://www.ombrix.example/")),
              QStringLiteral("https://www.ombrix.example/apps/mv6/help/default.htm"));
}

} // namespace
} // namespace help_file_follows_the_kind_of_database_test
