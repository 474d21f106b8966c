// Error reports: the signature of each kind, the report file written under a
// fresh, exclusively created name in the per-user temporary folder, the hand-over
// to the report tool and the end of the process (or the test hook in its place).
#include "common/diagnostics/WER.h"

#include "common/diagnostics/DebugMod.h"
#include "common/ProductIdentity.h"
#include "common/ProgramFolders.h"
#include "common/Publics.h"
#include "common/ShellServices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace WER {

namespace {

ReportHook reportHook;

std::atomic<uint64_t> failedChecks{0};

void submitIfQuiet(const QString &signature)
{
    if (DebugMod::ReportingOrClosing)
        return;
    if (DebugMod::DeveloperMode && DebugMod::IdeMode) {
        Publics::BreakInIDE();
        return;
    }
    SubmitReport(signature);
}

QString reportToolPath()
{
    return QDir(GlobalX::ProgramFolder()).absoluteFilePath(QStringLiteral("ReportError.exe"));
}

void openForReading(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // The desktop's handler for a file the program has just written, as every
    // hand-over goes; no box of its own, since a report is under way.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        Win32API::OpenLocalFile(path);
}

} // namespace

void ReportAssert(bool condition, const QString &tag)
{
    if (condition)
        return;
    ++failedChecks;
    submitIfQuiet(QStringLiteral("A-") + tag.left(20));
}

void ReportFatal(const QString &tag)
{
    ++failedChecks;
    submitIfQuiet(QStringLiteral("F-") + tag.left(20));
}

uint64_t FailedChecks()
{
    return failedChecks.load();
}

void ReportRuntimeError(const QString &moduleTag, const QString &procName, int32_t kindMask,
                        const CxError &error)
{
    if (DebugMod::ReportingOrClosing)
        return;
    // Set before anything else, so that handlers running in a nested message loop
    // skip their bodies and no second report is made.
    DebugMod::ReportingOrClosing = true;
    DebugMod::CaptureErrorState(error);
    if (DebugMod::CapturedError().Kind & kindMask) {
        if (DebugMod::DeveloperMode)
            Publics::BreakInIDE();
        return;
    }
    SubmitReport(RuntimeSignature(error.Source(), moduleTag, procName, error.Number()));
}

QString RuntimeSignature(const QString &source, const QString &moduleTag, const QString &procName,
                         int32_t number)
{
    return QStringLiteral("R-") + source.left(20).toUpper() + QStringLiteral("-F-") + moduleTag.left(20)
           + u'.' + procName + QStringLiteral("-E") + QString::number(number);
}

QString FullSignature(const QString &signature)
{
    return GlobalX::ExeName().toUpper() + QString::number(GlobalX::VersionMajor) + QStringLiteral("-R1-") + u'-'
           + signature;
}

QString ReportText(int reportId, const QString &fullSignature)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    text += QStringLiteral("Application: ") + GlobalX::ExeName() + crlf;
    text += QStringLiteral("Version: %1.%2.%3")
                .arg(GlobalX::VersionMajor)
                .arg(GlobalX::VersionMinor)
                .arg(GlobalX::VersionRevision)
            + crlf;
    text += QStringLiteral("Report ID: ") + QString::number(reportId) + crlf;
    text += QStringLiteral("Signature: ") + fullSignature + crlf;
    text += QStringLiteral("Description: ") + DebugMod::CapturedError().Description + crlf;
    text += QStringLiteral("Date Created: ")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + crlf;
    text += QStringLiteral("Info (Stack):") + crlf;
    text += DebugMod::StackListing() + crlf;
    text += QStringLiteral("Info (Trace):") + crlf;
    text += DebugMod::TraceListing() + crlf;
    return text;
}

bool WriteReportFile(QString &path, const QString &text)
{
    path.clear();
    const QString folder = DebugMod::DiagnosticsFolder();
    if (folder.isEmpty())
        return false;
    // A fresh name, created exclusively with mode 0600: never a file someone
    // else named or linked beforehand.
    QTemporaryFile file(folder + QStringLiteral("CxReport_XXXXXX.TXT"));
    file.setAutoRemove(false);
    if (!file.open())
        return false;
    path = file.fileName();
    const QByteArray bytes = text.toUtf8();
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

void SubmitReport(const QString &signature)
{
    SubmittedReport report;
    report.ReportId = static_cast<int>(std::lround(QRandomGenerator::global()->generateDouble() * 10000.0));
    report.Signature = FullSignature(signature);
    report.Text = ReportText(report.ReportId, report.Signature);
    report.Written = WriteReportFile(report.Path, report.Text);
    if (report.Written)
        report.ToolArguments = {report.Path, report.Signature + (DebugMod::IdeMode ? QStringLiteral("TEST") : QString())};

    if (reportHook) {
        reportHook(report);
        if (DebugMod::IdeMode)
            DebugMod::ReportingOrClosing = false;
        return;
    }

    if (report.Written) {
        // The report tool is optional; without it the file stays for the user.
        const QString tool = reportToolPath();
        if (QFileInfo(tool).isFile())
            QProcess::startDetached(tool, report.ToolArguments);
    }
    if (DebugMod::TestModeOn || DebugMod::IdeMode)
        openForReading(report.Path);
    if (DebugMod::IdeMode) {
        Publics::BreakInIDE();
        DebugMod::ReportingOrClosing = false;
        return;
    }
    // Without the report tool this line is the only pointer to the report.
    std::fprintf(stderr, "%s: error report %s\n", report.Signature.toLocal8Bit().constData(),
                 report.Written ? report.Path.toLocal8Bit().constData() : "not written");
    std::fflush(stderr);
    // The system's own crash handling takes the process over from here.
    std::abort();
}

void SetReportHook(ReportHook hook)
{
    reportHook = std::move(hook);
}

bool HasReportHook()
{
    return static_cast<bool>(reportHook);
}

} // namespace WER
