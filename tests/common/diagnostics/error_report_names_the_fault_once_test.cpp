// Error reports: the signature of each kind, the report file and its lines in
// order, and that a run reports only its first runtime error.
#include "TestSupport.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/ProductIdentity.h"

#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>

using TestSupport::ExpectReports;

namespace {

// Ends in a dash, and the signatures appended to it begin with one, so a full signature has two
// dashes in a row after R1.
QString programPrefix()
{
    return GlobalX::ExeName().toUpper() + QString::number(GlobalX::VersionMajor) + QStringLiteral("-R1-");
}

// Throws the error inside an entry point, which catches, captures and reports it, so the call
// returns normally to the test. The number 2000 is the frame that shows up in the stack and trace
// lines.
void failingHandler(const CxError &error, int32_t mask = 0)
{
    DebugMod::RunEntryPoint(
        2000, QStringLiteral("DBClass"), QStringLiteral("OpenDB2"), [&] { throw error; }, mask);
}

} // namespace

TEST(ErrorReports, RuntimeSignatures)
{
    // Source and module are each cut to 20 characters, and only the source is put in capitals: the
    // 26 letters end at T, and ModuleTagOfTwentyFive1234 ends at Fiv. The procedure is kept whole.
    // An empty source leaves two dashes together, and a negative number keeps its sign after the
    // E.
    const struct {
        const char *source;
        const char *module;
        const char *procedure;
        int32_t number;
        const char *signature;
    } cases[] = {
        {"DAO.Database", "DBClass", "OpenDB2", 3044, "R-DAO.DATABASE-F-DBClass.OpenDB2-E3044"},
        {"", "Mod", "Proc", 5, "R--F-Mod.Proc-E5"},
        {"Src", "Mod", "Proc", -2147217900, "R-SRC-F-Mod.Proc-E-2147217900"},
        {"abcdefghijklmnopqrstuvwxyz", "ModuleTagOfTwentyFive1234", "AProcedureNameThatIsNeverCutShort", 9,
         "R-ABCDEFGHIJKLMNOPQRST-F-ModuleTagOfTwentyFiv.AProcedureNameThatIsNeverCutShort-E9"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WER::RuntimeSignature(QString::fromLatin1(c.source), QString::fromLatin1(c.module),
                                        QString::fromLatin1(c.procedure), c.number),
                  QString::fromLatin1(c.signature));
}

TEST(ErrorReports, FullSignatureNamesTheProgramAndMajorVersion)
{
    EXPECT_EQ(WER::FullSignature(QStringLiteral("R-X-F-M.P-E1")), programPrefix() + QStringLiteral("-R-X-F-M.P-E1"));
}

TEST(ErrorReports, RuntimeErrorReportFileHasItsLinesInOrder)
{
    // Collects the submitted reports for the checks below, so it has to exist before the failing
    // call.
    ExpectReports reports;
    // Leaves a trace entry older than the entry point's own. The trace lists the newest first, so
    // 2000 comes above 11, while the stack shows only the open frame 2000.
    DebugMod::TracePoint(11);
    failingHandler(CxError(3044, QStringLiteral("Could not find file."), QStringLiteral("DAO.Database")));
    ASSERT_EQ(reports.Count(), 1);
    const WER::SubmittedReport &report = reports.Reports()[0];
    EXPECT_EQ(report.Signature, programPrefix() + QStringLiteral("-R-DAO.DATABASE-F-DBClass.OpenDB2-E3044"));
    // The checks that follow open the file, so the test stops here if none was written.
    ASSERT_TRUE(report.Written);
    EXPECT_TRUE(report.Path.startsWith(TestSupport::DiagnosticsDir() + u'/'));
    EXPECT_TRUE(report.Path.endsWith(QStringLiteral(".TXT")));
    // No right for group or others may be set: the file is for its owner alone.
    EXPECT_EQ(QFileInfo(report.Path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFileDevice::Permissions());

    QFile file(report.Path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString onDisk = QString::fromUtf8(file.readAll());
    // The file holds the report text as UTF-8 with carriage return and line feed between lines,
    // and the submitted copy must match it exactly.
    EXPECT_EQ(onDisk, report.Text);
    const QStringList lines = onDisk.split(QStringLiteral("\r\n"));
    // Guards the fixed indexes 0 to 11 used below.
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("Application: ") + GlobalX::ExeName());
    EXPECT_EQ(lines[1], QStringLiteral("Version: %1.%2.%3").arg(GlobalX::VersionMajor).arg(GlobalX::VersionMinor).arg(GlobalX::VersionRevision));
    EXPECT_EQ(lines[2], QStringLiteral("Report ID: ") + QString::number(report.ReportId));
    EXPECT_GE(report.ReportId, 0);
    EXPECT_LE(report.ReportId, 10000);
    EXPECT_EQ(lines[3], QStringLiteral("Signature: ") + report.Signature);
    EXPECT_EQ(lines[4], QStringLiteral("Description: Could not find file."));
    // Only the first digit of the date is checked, since the rest changes from run to run.
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Date Created: 2")));
    EXPECT_EQ(lines[6], QStringLiteral("Info (Stack):"));
    EXPECT_EQ(lines[7], QStringLiteral("002000"));
    EXPECT_EQ(lines[8], QString());
    EXPECT_EQ(lines[9], QStringLiteral("Info (Trace):"));
    EXPECT_EQ(lines[10], QStringLiteral("002000  "));
    // Trace lines end in two blanks after the six-digit number; stack lines have none.
    EXPECT_EQ(lines[11], QStringLiteral("000011  "));
    // The report tool gets the file and the full signature as two arguments.
    EXPECT_EQ(report.ToolArguments, QStringList({report.Path, report.Signature}));
}

TEST(ErrorReports, OnlyTheFirstRuntimeErrorOfARunIsReported)
{
    ExpectReports reports;
    failingHandler(CxError(13));
    // The first report leaves this flag on, and the flag is what silences the second error, the
    // assertion and the fatal check after it.
    EXPECT_TRUE(DebugMod::ReportingOrClosing);
    failingHandler(CxError(14));
    WER::ReportAssert(false, QStringLiteral("GL0911"));
    WER::ReportFatal(QStringLiteral("DM1"));
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Reports()[0].Signature.endsWith(QStringLiteral("-E13")));
    // The second error is not captured either, so the state still describes the error that was
    // reported.
    EXPECT_EQ(DebugMod::CapturedError().Number, 13);
}

TEST(ErrorReports, EachReportGetsAFreshFile)
{
    ExpectReports reports;
    WER::ReportAssert(false, QStringLiteral("A1"));
    WER::ReportAssert(false, QStringLiteral("A2"));
    ASSERT_EQ(reports.Count(), 2);
    EXPECT_NE(reports.Reports()[0].Path, reports.Reports()[1].Path);
    EXPECT_TRUE(QFileInfo::exists(reports.Reports()[0].Path));
    EXPECT_TRUE(QFileInfo::exists(reports.Reports()[1].Path));
}

TEST(ErrorReports, AssertionsAndFatalChecks)
{
    ExpectReports reports;
    // A condition that holds makes no report.
    WER::ReportAssert(true, QStringLiteral("NOPE"));
    EXPECT_EQ(reports.Count(), 0);
    WER::ReportAssert(false, QStringLiteral("GX938493841234567890123"));
    WER::ReportFatal(QStringLiteral("NU8237873"));
    ASSERT_EQ(reports.Count(), 2);
    // The label is cut to 20 characters, so the final 123 is lost. The letter before it tells the
    // kinds apart: A for an assertion, F for a fatal check.
    EXPECT_EQ(reports.Reports()[0].Signature, programPrefix() + QStringLiteral("-A-GX938493841234567890"));
    EXPECT_EQ(reports.Reports()[1].Signature, programPrefix() + QStringLiteral("-F-NU8237873"));
    // Assertions leave the reporting state alone and describe the last captured error.
    EXPECT_FALSE(DebugMod::ReportingOrClosing);
}

TEST(ErrorReports, AssertionReportShowsTheLastCapturedError)
{
    ExpectReports reports;
    // Records the error without reporting it. Kind 2 follows from the DAO source, and the later
    // assertion takes its description from this record.
    DebugMod::CaptureErrorState(CxError(3021, QStringLiteral("No current record."), QStringLiteral("DAO.Recordset")));
    EXPECT_EQ(DebugMod::CapturedError().Kind, 2);
    WER::ReportAssert(false, QStringLiteral("X1"));
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Reports()[0].Text.contains(QStringLiteral("\r\nDescription: No current record.\r\n")));
}

TEST(ErrorReports, NoAssertionReportWhileReporting)
{
    ExpectReports reports;
    // Set by hand to stand for a report under way; a failed assertion or fatal check must not
    // start another inside it.
    DebugMod::ReportingOrClosing = true;
    WER::ReportAssert(false, QStringLiteral("X"));
    WER::ReportFatal(QStringLiteral("Y"));
    EXPECT_EQ(reports.Count(), 0);
}

TEST(ErrorReports, AMaskedDataAccessErrorMakesNoReportButStaysReporting)
{
    ExpectReports reports;
    // The mask names the kind of error that is to pass without a report. The error is still
    // captured and the reporting state still set, so later entry points see the same state as
    // after a reported error.
    failingHandler(CxError(3044, QString(), QStringLiteral("DAO")), WER::KindDataAccess);
    EXPECT_EQ(reports.Count(), 0);
    EXPECT_TRUE(DebugMod::ReportingOrClosing);
    EXPECT_EQ(DebugMod::CapturedError().Kind, 2);
}

TEST(ErrorReports, TheMaskKeepsOnlyItsOwnKind)
{
    ExpectReports reports;
    // The source Cibolux is of kind 1, which the data access mask does not cover, so the report is
    // made.
    failingHandler(CxError(5, QString(), QStringLiteral("Cibolux")), WER::KindDataAccess);
    EXPECT_EQ(reports.Count(), 1);
}

TEST(ErrorReports, ErrorKindsOfSources)
{
    // Kind 2 needs the source to be DAO itself or to begin with DAO and a dot, in any case. DAOX
    // has the letters but no dot, so it is kind 1, like an empty source.
    const struct {
        const char *source;
        int kind;
    } cases[] = {{"DAO", 2}, {"dao", 2}, {"DAO.Field", 2}, {"dao.recordset", 2}, {"DAOX", 1}, {"", 1}, {"Cibolux", 1}};
    for (const auto &c : cases)
        EXPECT_EQ(DebugMod::ErrorKindOfSource(QString::fromLatin1(c.source)), c.kind) << c.source;
}

TEST(ErrorReports, InDevelopmentEnvironmentModeTheRunGoesOnAndTheToolIsToldItIsATest)
{
    ExpectReports reports;
    DebugMod::IdeMode = true;
    failingHandler(CxError(13));
    ASSERT_EQ(reports.Count(), 1);
    // TEST is added only to the argument for the tool, not to the stored signature. The value call
    // gives an empty string if the argument is missing, so the check fails without an out-of-range
    // access.
    EXPECT_EQ(reports.Reports()[0].ToolArguments.value(1), reports.Reports()[0].Signature + QStringLiteral("TEST"));
    // In this mode the flag is cleared after a report, which is why the second error is reported
    // as well.
    EXPECT_FALSE(DebugMod::ReportingOrClosing);
    failingHandler(CxError(14));
    EXPECT_EQ(reports.Count(), 2);
}

TEST(ErrorReports, AnUnusableFolderStillReportsWithoutAFile)
{
    ExpectReports reports;
    DebugMod::SetTempFolderForTests(QStringLiteral("/nonexistent/cibolux-test"));
    WER::ReportFatal(QStringLiteral("Z1"));
    // Put back before the first ASSERT, because a failed ASSERT leaves the test at once and later
    // tests would inherit the unusable folder.
    DebugMod::SetTempFolderForTests(TestSupport::DiagnosticsDir());
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_FALSE(reports.Reports()[0].Written);
    // Without a file there is nothing to hand to the report tool, so its argument list stays
    // empty.
    EXPECT_TRUE(reports.Reports()[0].ToolArguments.isEmpty());
}

TEST(ErrorReports, DeveloperRunsStopInTheDebuggerWithoutAReport)
{
    // The debugger stop is a SIGTRAP; without a debugger it is ignored here.
    auto previous = std::signal(SIGTRAP, SIG_IGN);
    ExpectReports reports;
    DebugMod::DeveloperMode = true;
    DebugMod::IdeMode = true;
    WER::ReportAssert(false, QStringLiteral("GL0911"));
    WER::ReportFatal(QStringLiteral("GL0912"));
    // Unbalanced calls on purpose. Leaving 5 with nothing open must not take the depth below zero,
    // and leaving 7 while 6 is open still closes that frame, so the depth ends at 0.
    DebugMod::LeaveProc(5);
    DebugMod::EnterProc(6);
    DebugMod::LeaveProc(7);
    std::signal(SIGTRAP, previous);
    EXPECT_EQ(reports.Count(), 0);
    EXPECT_EQ(DebugMod::StackDepth(), 0);
}

TEST(ErrorReportsDeathTest, WithoutTheTestHookAReportEndsTheProcess)
{
    // In this style the child process runs the test program afresh instead of continuing from a
    // fork, which matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, so removing the hook there does not affect this one.
    // The pattern is matched against the child's error output, which has to name the signature and
    // the report file.
    EXPECT_DEATH(
        {
            WER::SetReportHook({});
            DebugMod::RunEntryPoint(3000, QStringLiteral("Main"), QStringLiteral("Go"), [] { throw CxError(13); });
        },
        "-R-CIBOLUX-F-Main.Go-E13: error report .*CxReport_.*\\.TXT");
}
