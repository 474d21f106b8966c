// The procedure stack, the trace ring, the log file, the guarded event pump and
// the captured error state. Everything runs on the GUI thread; the ring and the
// stack are fixed arrays so that a frame costs a few writes.
#include "common/diagnostics/DebugMod.h"

#include "common/diagnostics/WER.h"
#include "common/ProgramFolders.h"
#include "common/Publics.h"
#include "common/TextConversions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <array>
#include <cmath>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace DebugMod {

namespace {

struct TraceRing {
    std::array<int32_t, TraceRingSlots> numbers{};
    std::array<QString, TraceRingSlots> texts;
    int next = 0;
};

struct ProcStack {
    std::array<int32_t, StackSlots> numbers{};
    // Set while an exception unwinds through the frame that owns the slot: the
    // number stays for the report until the catching frame drops it.
    std::array<bool, StackSlots> abandoned{};
    int depth = 0;
};

TraceRing ring;
ProcStack stack;
ErrorState captured;
QString logPath;
QString tempFolderOverride;
bool pumping = false;
DebugWindowPort *debugWindow = nullptr;
DebugWindowFactory debugWindowFactory = nullptr;

void recordTrace(int32_t number, const QString &text)
{
    if (ReportingOrClosing)
        return;
    if (ring.next > TraceRingSlots - 1)
        ring.next = 0;
    ring.numbers[ring.next] = number;
    if (!text.isEmpty() || !ring.texts[ring.next].isEmpty())
        ring.texts[ring.next] = text;
    ++ring.next;
}

// Opens the log without following a link someone may have planted and refuses
// anything but a regular file of our own.
int openLogFile(const QString &path, bool truncate)
{
    const QByteArray native = QFile::encodeName(path);
    int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                    S_IRUSR | S_IWUSR);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()
        || (truncate && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

// ---- the procedure stack

void EnterProc(int32_t number)
{
    if (stack.depth >= StackSlots)
        throw CxError(CxErr::SubscriptOutOfRange);
    stack.numbers[stack.depth] = number;
    stack.abandoned[stack.depth] = false;
    ++stack.depth;
    if (stack.depth == FatalStackDepth)
        WER::ReportFatal(QStringLiteral("2121-") + QString::number(number));
    recordTrace(number, QString());
}

void LeaveProc(int32_t number) noexcept
{
    if (stack.depth == 0) {
        if (DeveloperMode) {
            Publics::BreakInIDE();
            return;
        }
        WER::ReportFatal(QStringLiteral("DM34784832-") + QString::number(number));
        recordTrace(number, QString());
        return;
    }
    --stack.depth;
    if (stack.numbers[stack.depth] != number) {
        if (DeveloperMode)
            Publics::BreakInIDE();
        else
            WER::ReportFatal(QStringLiteral("DM34784837-") + QString::number(number));
    }
    stack.abandoned[stack.depth] = false;
    if (number != -1)
        recordTrace(number == INT32_MIN ? number : -number, QString());
}

int StackDepth() noexcept
{
    return stack.depth;
}

void DropFramesFrom(int depth) noexcept
{
    if (depth < 0)
        depth = 0;
    while (stack.depth > depth) {
        --stack.depth;
        stack.abandoned[stack.depth] = false;
    }
}

ProcFrame::ProcFrame(int32_t number)
    : number_(number), slot_(stack.depth), uncaught_(std::uncaught_exceptions())
{
    EnterProc(number);
}

ProcFrame::~ProcFrame()
{
    const bool ours = slot_ < stack.depth && stack.numbers[slot_] == number_;
    if (std::uncaught_exceptions() > uncaught_) {
        // Unwinding: the number stays so the report shows where the error arose.
        if (ours)
            stack.abandoned[slot_] = true;
        return;
    }
    // A normal return after an error was caught inside this frame: the frames the
    // error passed through are no longer running.
    if (ours) {
        while (stack.depth > slot_ + 1 && stack.abandoned[stack.depth - 1]) {
            --stack.depth;
            stack.abandoned[stack.depth] = false;
        }
    }
    LeaveProc(number_);
}

void ProcFrame::DropInnerFrames() noexcept
{
    if (slot_ < stack.depth && stack.numbers[slot_] == number_)
        DropFramesFrom(slot_ + 1);
}

void HandleCaughtError(ProcFrame &frame, const QString &moduleTag, const QString &procName, int32_t kindMask)
{
    if (!std::current_exception())
        return;
    try {
        throw;
    } catch (const CxError &e) {
        WER::ReportRuntimeError(moduleTag, procName, kindMask, e);
    } catch (const std::bad_alloc &) {
        WER::ReportRuntimeError(moduleTag, procName, kindMask, CxError(7));
    } catch (const std::exception &e) {
        WER::ReportRuntimeError(moduleTag, procName, kindMask, CxError(51, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        WER::ReportRuntimeError(moduleTag, procName, kindMask, CxError(51));
    }
    frame.DropInnerFrames();
}

// ---- the trace ring

void TracePoint(int32_t number) noexcept
{
    recordTrace(number, QString());
}

void TraceText(int32_t number, const QString &text)
{
    if (ReportingOrClosing)
        return;
    recordTrace(number, text);
    LogLine(text + QStringLiteral("  [") + QString::number(number) + u']', false, false);
    if (debugWindow)
        AddToDebugWindow(number, text);
}

QString FormatTraceNumber(int32_t number)
{
    const int64_t value = number;
    const QString digits = QStringLiteral("%1").arg(value < 0 ? -value : value, 6, 10, QChar(u'0'));
    return value < 0 ? u'-' + digits : digits;
}

QString StackListing()
{
    QString text;
    for (int i = 0; i < stack.depth; ++i)
        text += FormatTraceNumber(stack.numbers[i]) + QStringLiteral("\r\n");
    return text;
}

QString TraceListing()
{
    QString text;
    if (ring.next == 0)
        return text;
    auto add = [&text](int slot) {
        if (ring.numbers[slot] != 0)
            text += FormatTraceNumber(ring.numbers[slot]) + QStringLiteral("  ") + ring.texts[slot]
                    + QStringLiteral("\r\n");
    };
    for (int slot = ring.next - 1; slot >= 0; --slot)
        add(slot);
    for (int slot = TraceRingSlots - 1; slot >= ring.next; --slot)
        add(slot);
    return text;
}

QString LastTraceNumber()
{
    if (ring.next == 0)
        return QString();
    const int32_t number = ring.numbers[ring.next - 1];
    return number == 0 ? QString() : QString::number(number);
}

// ---- the log

void LogLine(const QString &text, bool truncate, bool force)
{
    if (!force && !LogToFile)
        return;
    WriteLogFile(GlobalX::TrimBlanks(text), truncate);
}

void WriteLogFile(const QString &text, bool truncate)
{
    if (logPath.isEmpty()) {
        const QString folder = DiagnosticsFolder();
        if (!folder.isEmpty())
            logPath = folder + QStringLiteral("Cibolux.log");
    }
    bool ok = false;
    if (!logPath.isEmpty()) {
        const int fd = openLogFile(logPath, truncate);
        if (fd >= 0) {
            // Locale-independent, like every text the program writes to a file.
            const QDateTime now = QDateTime::currentDateTime();
            const QString line = now.toString(QStringLiteral("dd/MM/yy")) + u'\t'
                                 + now.toString(QStringLiteral("HH:mm:ss")) + u'\t' + text
                                 + QStringLiteral("\r\n");
            ok = writeAll(fd, line.toUtf8());
            ok = (::close(fd) == 0) && ok;
        }
    }
    if (!ok && !ErrorHandlersOn)
        throw CxError(CxErr::PathFileAccessError);
}

QString LogFilePath()
{
    return logPath;
}

// ---- the event pump

void SafeDoEvents()
{
    TracePoint(63627);
    if (!ReportingOrClosing && !pumping && QCoreApplication::instance()) {
        struct Guard {
            Guard() { pumping = true; }
            ~Guard() { pumping = false; }
        } guard;
        QCoreApplication::processEvents();
        if (ReportingOrClosing) {
            TracePoint(56212);
            throw CxError(9999);
        }
    }
    TracePoint(56212);
}

// ---- the captured error state

int ErrorKindOfSource(const QString &source)
{
    if (source.compare(QLatin1String("DAO"), Qt::CaseInsensitive) == 0
        || source.startsWith(QLatin1String("DAO."), Qt::CaseInsensitive))
        return 2;
    return 1;
}

void CaptureErrorState(const CxError &error)
{
    captured.Number = error.Number();
    captured.Description = error.Description();
    captured.Source = error.Source();
    captured.Kind = ErrorKindOfSource(error.Source());
}

void CaptureErrorState()
{
    if (!std::current_exception())
        return;
    try {
        throw;
    } catch (const CxError &e) {
        CaptureErrorState(e);
    } catch (const std::exception &e) {
        CaptureErrorState(CxError(51, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        CaptureErrorState(CxError(51));
    }
}

const ErrorState &CapturedError()
{
    return captured;
}

void TestDivideByZero()
{
    TracePoint(31641);
    volatile double zero = 0.0;
    const double result = zero / zero;
    if (std::isnan(result))
        throw CxError(CxErr::Overflow);
    TracePoint(59725);
}

// ---- the debug window

void SetDebugWindowFactory(DebugWindowFactory factory)
{
    debugWindowFactory = factory;
}

void AddToDebugWindow(int32_t number, const QString &text)
{
    if (!debugWindow && debugWindowFactory)
        debugWindow = debugWindowFactory();
    if (!debugWindow)
        return;
    if (!debugWindow->IsVisible())
        debugWindow->ShowModeless(nullptr);
    debugWindow->AppendLine(QString::number(number) + u' ' + text);
}

void ShowDebugWindow(bool show, QObject *ownerWindow)
{
    if (show) {
        if (!debugWindow && debugWindowFactory)
            debugWindow = debugWindowFactory();
        if (debugWindow)
            debugWindow->ShowModeless(ownerWindow);
        return;
    }
    if (debugWindow) {
        DebugWindowPort *window = debugWindow;
        debugWindow = nullptr;
        window->Unload();
    }
}

void DebugWindowGone(DebugWindowPort *window)
{
    if (debugWindow == window)
        debugWindow = nullptr;
}

bool HasDebugWindow()
{
    return debugWindow != nullptr;
}

// ---- folders and tests

QString DiagnosticsFolder()
{
    if (!tempFolderOverride.isEmpty())
        return tempFolderOverride;
    return Win32API::TempFolder();
}

void SetTempFolderForTests(const QString &folder)
{
    tempFolderOverride = folder;
    if (!tempFolderOverride.isEmpty() && !tempFolderOverride.endsWith(u'/'))
        tempFolderOverride += u'/';
    logPath.clear();
}

void ResetForTests()
{
    // A normal run: handlers on, every other flag off.
    ErrorHandlersOn = true;
    DeveloperMode = false;
    DebugWindowRequested = false;
    LogToFile = false;
    IdeMode = false;
    TestModeOn = false;
    ReportingOrClosing = false;
    StressTestRunning = false;
    ring = TraceRing{};
    stack = ProcStack{};
    captured = ErrorState{};
    logPath.clear();
    pumping = false;
    if (debugWindow) {
        DebugWindowPort *window = debugWindow;
        debugWindow = nullptr;
        window->Unload();
    }
}

} // namespace DebugMod
