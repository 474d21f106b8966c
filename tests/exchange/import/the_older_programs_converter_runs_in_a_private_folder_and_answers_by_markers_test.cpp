// The older program's preparation tool, played by a script: it is started
// with its arguments in a private working folder, its markers end the wait,
// and none of its files remain once the run returns.
#include "RovaniConversionFixture.h"

#include <QSettings>
#include <QTemporaryDir>

namespace rovani_converter {
namespace {

using namespace rovani_conversion;
using namespace RovaniDumpFiles;

// An empty dump is enough here, since the checks concern how the tool was started and what it
// left, not what was converted.
TEST_F(RovaniConversionTest, TheConverterGetsItsThreeArgumentsInItsOwnPrivateFolder)
{
    EXPECT_TRUE(RunDump(Dump({}, {}, {})));
    const QStringList args = Arguments();
    // Four entries are recorded: the working folder first, then the three arguments. The checks
    // below index them, so a wrong count ends the test.
    ASSERT_EQ(args.size(), 4) << args.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(args[0], workFolder_);
    EXPECT_TRUE(workFolder_.startsWith(Win32API::TempFolder())) << workFolder_.toStdString();
    EXPECT_EQ(args[1], QStringLiteral("MODE=CXEXPORT2"));
    // DBDIR names the folder of the source data, while the tool itself runs in the working folder,
    // so the two paths must not be mixed up.
    EXPECT_EQ(args[2], QStringLiteral("DBDIR=") + folder_.path());
    EXPECT_EQ(args[3], QStringLiteral("DB=ROVANI.DB"));
    EXPECT_TRUE(leftInWorkFolder_.isEmpty()) << leftInWorkFolder_.join(QLatin1Char(',')).toStdString();
    // The folder itself goes with the run.
    EXPECT_FALSE(QDir(workFolder_).exists());
}

TEST_F(RovaniConversionTest, EachWayTheConverterEndsGivesItsOwnMessage)
{
    // The mode tells the script how to end. A break is quiet, an error passes on the tool's own
    // text, and an end without any marker gets a message of its own.
    const struct {
        const char *mode;
        QString message; // empty: no box at all
    } cases[] = {
        {"break", QString()},
        {"error", QStringLiteral("Error running MORVANE: disk full")},
        {"none", QStringLiteral("Error running MORVANE: the converter ended without a result")},
    };
    for (const auto &c : cases) {
        // All() gives the text of the boxes collected so far, so a box left from the case before
        // would spoil the comparison.
        boxes_.shown.clear();
        EXPECT_FALSE(Run(Converter(QString::fromLatin1(c.mode)))) << c.mode;
        EXPECT_EQ(boxes_.All(), c.message) << c.mode;
        // However the tool ends, a failed run makes no foods folder, leaves no file behind and
        // writes no log.
        EXPECT_EQ(Folders(QStringLiteral("Rovani1 Foods")), 0) << c.mode;
        EXPECT_TRUE(leftInWorkFolder_.isEmpty()) << c.mode;
        EXPECT_TRUE(Log().isEmpty()) << c.mode;
    }
}

TEST_F(RovaniConversionTest, AMissingConverterIsNamedWithTheReasonAndNumber)
{
    // The command names a program that does not exist in the test's folder, so starting it fails.
    EXPECT_FALSE(Run({folder_.Path(QStringLiteral("QUARDEX.EXE"))}));
    ASSERT_EQ(boxes_.shown.size(), 1u);
    const QString text = SessionTest::Boxes::Flat(boxes_.shown[0].text);
    // Only the start and the number at the end are fixed; the reason between them is left open.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to run QUArdex.Exe: "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" (53)"))) << text.toStdString();
}

TEST_F(RovaniConversionTest, CancelWhileTheConverterRunsEndsQuietlyWithNothingLeft)
{
    // The last two arguments cancel the run in the stage Preparing, while the tool is still at
    // work. The dump holds a food, so a run that went on would have made the folder.
    EXPECT_FALSE(Run(Converter(QStringLiteral("late"), Dump({DumpFood()}, {}, {})), 1, QStringLiteral("Preparing")));
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
    EXPECT_EQ(Folders(QStringLiteral("Rovani1 Foods")), 0);
}

TEST_F(RovaniConversionTest, TheLogOpensWithRulesTheSourceAndTheCountry)
{
    ASSERT_TRUE(RunDump(Dump({}, {}, {}, QStringLiteral("Nz"))));
    // The log's rules are 68 equals signs wide, and each must match to the character.
    const QString rule(68, QLatin1Char('='));
    const QStringList lines = Log().split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 10);
    // Nine lines make up the heading, with the country spelled as the dump has it, Nz. The foods
    // section follows at index 9 with no gap.
    EXPECT_EQ(lines.mid(0, 9),
              (QStringList{rule, QStringLiteral("Import Rovani/1 Data to Cibolux Log."), rule, QString(), rule,
                           QStringLiteral("Source Database:                ") + source_,
                           QStringLiteral("Country:                        Nz"), rule, QString()}));
    EXPECT_EQ(lines.mid(9, 3), (QStringList{rule, QStringLiteral("Foods Imported"), rule}));
}

TEST_F(RovaniConversionTest, TheConverterIsNamedInTheSettingsElseFoundInTheProgramFolderInAnyCase)
{
    QTemporaryDir program;
    // With no settings and an empty program folder the name in capitals is returned all the same,
    // so a later failure to start can name it.
    EXPECT_EQ(Rovani::ConverterCommand(nullptr, program.path()),
              QStringList{program.path() + QStringLiteral("/QUARDEX.EXE")});
    // The temporary QFile only creates an empty file and closes it at the end of the statement;
    // finding the name needs no content.
    QFile(program.path() + QStringLiteral("/Quardex.exe")).open(QIODevice::WriteOnly);
    EXPECT_EQ(Rovani::ConverterCommand(nullptr, program.path()),
              QStringList{program.path() + QStringLiteral("/Quardex.exe")});
    // With both spellings present, the one in capitals is preferred to Quardex.exe.
    QFile(program.path() + QStringLiteral("/QUARDEX.EXE")).open(QIODevice::WriteOnly);
    EXPECT_EQ(Rovani::ConverterCommand(nullptr, program.path()),
              QStringList{program.path() + QStringLiteral("/QUARDEX.EXE")});
    QSettings settings(program.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("RovaniConverter"), QStringList{QStringLiteral("wine"), QStringLiteral("Q.EXE")});
    // The setting wins although the program folder still holds a converter. It is a list, so a
    // launcher such as wine can stand before the program.
    EXPECT_EQ(Rovani::ConverterCommand(&settings, program.path()),
              (QStringList{QStringLiteral("wine"), QStringLiteral("Q.EXE")}));
}

} // namespace
} // namespace rovani_converter
