// Error reports: a failed assertion, an error caught by an entry point's handler
// or an inconsistency the program found itself becomes one report file in the
// per-user temporary folder, handed to the report tool beside the program; the
// process then ends. Tests install a hook that records the report instead.
#pragma once

#include "common/CxError.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace WER {

// Kind mask bits of ReportRuntimeError: a handler keeps errors of these kinds to itself.
constexpr int32_t KindOrdinary = 1;
constexpr int32_t KindDataAccess = 2;

// When the condition is false: report "A-<first 20 characters of the tag>".
// Skipped while ReportingOrClosing is set; a debugger stop instead with
// DeveloperMode and IdeMode.
void ReportAssert(bool condition, const QString &tag);
// Report "F-<first 20 characters of the tag>", on the same terms.
void ReportFatal(const QString &tag);
// How many checks have failed in this run (ReportAssert with a false condition,
// ReportFatal), reported or not: a result kept for later use is kept only from
// work in which none failed, so that each use reports what its work meets.
uint64_t FailedChecks();
// The handler's report of the error it caught, once per run: sets
// ReportingOrClosing; silent when it was already set; no report when the
// error's kind (2 data access, 1 other) shares a bit with the mask.
void ReportRuntimeError(const QString &moduleTag, const QString &procName, int32_t kindMask,
                        const CxError &error);

// "R-<SOURCE>-F-<module>.<procedure>-E<number>" as the runtime-error report builds it.
QString RuntimeSignature(const QString &source, const QString &moduleTag, const QString &procName,
                         int32_t number);
// The program's name in capitals, its major version, "-R1-", "-" and the signature.
QString FullSignature(const QString &signature);

// What a submitted report left behind.
struct SubmittedReport {
    QString Signature;     // the full signature
    QString Path;          // the report file ("" when none could be had)
    bool Written = false;  // the file was completely written
    QString Text;          // the report's text as written
    int ReportId = 0;
    QStringList ToolArguments; // the report tool's arguments (path, signature)
};

// Writes the report file, starts the report tool when it is beside the program,
// opens the report for reading in test or IDE mode, then ends the process (in IDE
// mode: a debugger stop, ReportingOrClosing cleared, and it returns). With a hook
// installed, the hook gets the report in place of the tool, reader and the end.
void SubmitReport(const QString &signature);

// The report's text for a report id and full signature, and its writing to a
// fresh, exclusively created file "<unique name>.TXT" in the temporary folder;
// the path is known even when the writing failed.
QString ReportText(int reportId, const QString &fullSignature);
bool WriteReportFile(QString &path, const QString &text);

using ReportHook = std::function<void(const SubmittedReport &)>;
// Tests: every report goes to the hook and the process goes on. An empty hook
// restores the real behaviour.
void SetReportHook(ReportHook hook);
bool HasReportHook();

} // namespace WER
