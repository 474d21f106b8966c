// The program's diagnostic backbone: the program-wide diagnostic flags, the
// procedure stack and trace ring that error reports show, the log file, the
// guarded event pump and the captured error state. Procedures record their
// frame with a ProcFrame guard; entry points run their body through RunEntryPoint.
#pragma once

#include "common/CxError.h"

#include <QString>

class QObject;
#include <cstdint>
#include <exception>

namespace DebugMod {

// Program-wide flags, all false when the program starts; the entry routine sets
// them from the command line and the loader from "cx.ini".
inline bool ErrorHandlersOn = false;      // procedures catch and report their errors ("-noerrh" turns off)
inline bool DeveloperMode = false;        // "-devenv": stack faults stop in the debugger
inline bool DebugWindowRequested = false; // "-debug"
inline bool LogToFile = false;            // "-log": unforced log lines are written
inline bool IdeMode = false;              // "-ide": a report ends in a debugger stop and the run goes on
inline bool TestModeOn = false;           // "-testmode" or cx.ini TestMode: reports are also opened for reading
inline bool ReportingOrClosing = false;   // an error report or a forced close has begun
inline bool StressTestRunning = false;    // the stress-test window is running
inline bool InjectErrorsOn = false;       // the stress test's "Inject Errors": saves may fail on purpose

// Sizes of the ring and the stack.
constexpr int TraceRingSlots = 501;
constexpr int StackSlots = 1001;
constexpr int FatalStackDepth = 1000;

// The procedure stack: a push records the entry as a trace point; a depth of 1000
// is a fatal report "2121-<number>"; a push with every slot in use raises 9.
void EnterProc(int32_t number);
// Pops and records the exit as the negative number (not for -1). A number that is
// not on top makes a fatal report "DM34784837-<number>", an empty stack
// "DM34784832-<number>" (a debugger stop in developer mode). Never throws.
void LeaveProc(int32_t number) noexcept;
int StackDepth() noexcept;
// Drops, without a trace record, every slot at and above the given depth. The
// catching handler calls it (through ProcFrame) after its report, so that the
// frames an exception passed through do not stay on the stack.
void DropFramesFrom(int depth) noexcept;

// The ring: nothing is recorded while ReportingOrClosing is set.
void TracePoint(int32_t number) noexcept;
// Also logs "<text>  [<number>]" (unforced) and shows the line in the debug window
// when that window exists.
void TraceText(int32_t number, const QString &text);

// The stack oldest first and the ring newest first, one CR LF ended line each.
QString StackListing();
QString TraceListing();
// At least six digits: 7 -> "000007", -51841 -> "-051841".
QString FormatTraceNumber(int32_t number);
// The latest trace record's number, "" when there is none or it is 0.
QString LastTraceNumber();

// Log lines "dd/mm/yy<TAB>hh:mm:ss<TAB>text" in "Cibolux.log" in the per-user
// temporary folder. Written only when forced or LogToFile is set; the text is
// trimmed; truncate empties the file first. Failures are ignored.
void LogLine(const QString &text, bool truncate = false, bool force = false);
void WriteLogFile(const QString &text, bool truncate);
// The log file's path: "" until the first line was written.
QString LogFilePath();

// Pumps pending events once, unless reporting or closing or a pump is already
// under way further up; raises 9999 when a report or forced close began during
// its own pump.
void SafeDoEvents();

// The captured error state that a later report's "Description: " line shows.
// Kind 2 for the data-access engine (source "DAO" or "DAO.*"), else 1.
struct ErrorState {
    int32_t Number = 0;
    QString Description;
    QString Source;
    int Kind = 0;
};
void CaptureErrorState(const CxError &error);
// Inside a catch block: captures the exception being handled (a CxError as it
// is, anything else as an internal error); outside one, does nothing.
void CaptureErrorState();
const ErrorState &CapturedError();
int ErrorKindOfSource(const QString &source);

// Raises the runtime's error for 0 divided by 0 (6, overflow) into the caller.
void TestDivideByZero();

// The debug window (built by the window library) reaches the module through this
// port; without a factory, trace texts go only to the log.
class DebugWindowPort {
public:
    virtual ~DebugWindowPort() = default;
    virtual bool IsVisible() const = 0;
    // Shows the window modeless over the owner (may be null).
    virtual void ShowModeless(QObject *ownerWindow) = 0;
    virtual void AppendLine(const QString &line) = 0;
    // Unloads the window; the port is not used afterwards.
    virtual void Unload() = 0;
};
using DebugWindowFactory = DebugWindowPort *(*)();
void SetDebugWindowFactory(DebugWindowFactory factory);
// Appends "<number> <text>", creating and showing the window when needed.
void AddToDebugWindow(int32_t number, const QString &text);
void ShowDebugWindow(bool show, QObject *ownerWindow = nullptr);
// The window tells the module when it went away by itself.
void DebugWindowGone(DebugWindowPort *window);
bool HasDebugWindow();

// Tests: the flags of a normal run (ErrorHandlersOn true, all others false), an
// empty ring, stack and captured error, no log path, no debug window. A folder
// (when not empty) is used in place of the temporary folder for the log and the
// report files.
void ResetForTests();
void SetTempFolderForTests(const QString &folder);
// The folder for the log and reports, with a trailing "/"; "" when none is usable.
QString DiagnosticsFolder();

// The frame of one procedure: records the entry on creation and the exit at every
// normal return. While an exception unwinds it records nothing, so its number
// stays on the stack for the report; the frame that catches the error then calls
// DropInnerFrames (RunEntryPoint does) and, at its own normal return, also drops
// any frames an exception left above it.
class ProcFrame {
public:
    explicit ProcFrame(int32_t number);
    ~ProcFrame();
    ProcFrame(const ProcFrame &) = delete;
    ProcFrame &operator=(const ProcFrame &) = delete;

    int32_t Number() const { return number_; }
    // The depth at which this frame's number sits.
    int Slot() const { return slot_; }
    // Drops the frames an exception left above this one.
    void DropInnerFrames() noexcept;

private:
    int32_t number_;
    int slot_;
    int uncaught_;
};

// The error handler of an entry point, for use inside a catch block: reports the
// error being handled (any exception becomes a CxError) through
// WER::ReportRuntimeError and drops the frames the error passed through.
void HandleCaughtError(ProcFrame &frame, const QString &moduleTag, const QString &procName,
                       int32_t kindMask = 0);

// An entry point (event handler, slot, timer, command): its frame, its body
// skipped while ReportingOrClosing is set, and its errors reported. With
// ErrorHandlersOn false the error is not caught.
template <class Body>
void RunEntryPoint(int32_t number, const QString &moduleTag, const QString &procName, Body &&body,
                   int32_t kindMask = 0)
{
    ProcFrame frame(number);
    if (ReportingOrClosing)
        return;
    if (!ErrorHandlersOn) {
        body();
        return;
    }
    try {
        body();
    } catch (...) {
        HandleCaughtError(frame, moduleTag, procName, kindMask);
    }
}

// The same for a procedure with a handler that is not an event handler: the body
// runs even while ReportingOrClosing is set.
template <class Body>
void RunWithHandler(int32_t number, const QString &moduleTag, const QString &procName, Body &&body,
                    int32_t kindMask = 0)
{
    ProcFrame frame(number);
    if (!ErrorHandlersOn) {
        body();
        return;
    }
    try {
        body();
    } catch (...) {
        HandleCaughtError(frame, moduleTag, procName, kindMask);
    }
}

} // namespace DebugMod
