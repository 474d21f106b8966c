// The log file "Cibolux.log": forced and optional lines, the fresh start of a run,
// the line form, and that the file is never written through a planted link.
#include "TestSupport.h"
#include "common/diagnostics/DebugMod.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Writes lines through DebugMod::LogLine into a temporary folder and reads the file back. The
// fixture points the diagnostics folder at a new directory before each test and back at the shared
// one afterwards, so a test begins without a log. The helpers split the file into lines and cut
// off date and time, which leaves text that can be compared exactly.
class LogFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        DebugMod::SetTempFolderForTests(dir.path());
    }
    // Runs after a failed ASSERT too, so later tests do not log into a directory that is deleted
    // along with the fixture.
    void TearDown() override { DebugMod::SetTempFolderForTests(TestSupport::DiagnosticsDir()); }

    QString logPath() const { return dir.filePath(QStringLiteral("Cibolux.log")); }
    QStringList lines() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList list = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        // Each line ends in CR LF, so splitting "a\r\nb\r\n" gives "a", "b" and an empty piece,
        // which is dropped here.
        list.removeLast();
        return list;
    }
    // Takes everything after the second tab, so a text that itself holds tabs stays whole.
    static QString textOf(const QString &line) { return line.section(u'\t', 2); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(LogFile, StartEmptiesTheLog)
{
    DebugMod::LogLine(QStringLiteral("old run"), false, true);
    // The second argument marks the start of a run and empties the file; the line after it passes
    // false and is appended.
    DebugMod::LogLine(QStringLiteral("START"), true, true);
    DebugMod::LogLine(QStringLiteral("END START"), false, true);
    const QStringList l = lines();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(textOf(l[0]), QStringLiteral("START"));
    EXPECT_EQ(textOf(l[1]), QStringLiteral("END START"));
    EXPECT_EQ(DebugMod::LogFilePath(), logPath());
}

TEST_F(LogFile, LinesHaveDateTabTimeTabText)
{
    DebugMod::LogLine(QStringLiteral("  spaced text  "), false, true);
    const QStringList l = lines();
    ASSERT_EQ(l.size(), 1);
    // The pattern allows no blanks around the text, so the two on either side of the input must be
    // trimmed before writing.
    static const QRegularExpression form(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d\\t\\d\\d:\\d\\d:\\d\\d\\tspaced text$"));
    EXPECT_TRUE(form.match(l[0]).hasMatch()) << l[0].toStdString();
}

TEST_F(LogFile, UnforcedLinesNeedTheLogSwitch)
{
    DebugMod::LogLine(QStringLiteral("quiet"));
    EXPECT_FALSE(QFile::exists(logPath()));
    DebugMod::LogToFile = true;
    DebugMod::LogLine(QStringLiteral("loud"));
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(textOf(lines()[0]), QStringLiteral("loud"));
}

TEST_F(LogFile, TraceTextsAreLoggedWithTheirNumber)
{
    DebugMod::LogToFile = true;
    DebugMod::TraceText(123, QStringLiteral("x"));
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(textOf(lines()[0]), QStringLiteral("x  [123]"));
}

TEST_F(LogFile, APlantedLinkIsNotFollowed)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("victim"));
    {
        QFile victim(target);
        ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
        victim.write("precious");
    }
    ASSERT_TRUE(QFile::link(target, logPath()));
    // Starting a run empties the log, so a write through the link would wipe the target's content.
    DebugMod::LogLine(QStringLiteral("START"), true, true);
    QFile victim(target);
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("precious"));
}

TEST_F(LogFile, AFailedWriteIsIgnoredWhenHandlersAreOn)
{
    DebugMod::SetTempFolderForTests(QStringLiteral("/nonexistent/cibolux-test"));
    EXPECT_NO_THROW(DebugMod::LogLine(QStringLiteral("START"), true, true));
    // The same failing call is swallowed while handlers are on and raises once they are off.
    DebugMod::ErrorHandlersOn = false;
    EXPECT_THROW(DebugMod::LogLine(QStringLiteral("START"), true, true), CxError);
}
