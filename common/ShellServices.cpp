// Launching addresses, files and programs without a shell.
#include "common/ShellServices.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/MessageBoxes.h"
#include "common/WebAddresses.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

#include <unistd.h>

namespace Win32API {

namespace {

DesktopLauncher &launcher()
{
    static DesktopLauncher l;
    return l;
}

bool launchUrl(const QUrl &url)
{
    if (launcher().openUrl)
        return launcher().openUrl(url);
    return QDesktopServices::openUrl(url);
}

int &handOversRunning()
{
    static int running = 0;
    return running;
}

// The desktop's handler for a local file is xdg-open, which tells by its exit
// status whether a program took the file: 3 ("no method available") where
// nothing is set for its kind, other statuses for other failures. The generic
// xdg-open waits for the program it starts, so its end may come only when the
// user closes that program: the end is awaited, never waited for, and a status
// 0 says nothing whenever it comes. Started by the program itself, so that the
// program learns the status; false when no handler could be started.
bool handToDesktop(const QString &path, std::function<void()> whenNotOpened)
{
    const QString handler = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (handler.isEmpty())
        return false;
    // Without a parent: a handler still running when the program ends holds
    // the user's word processor open, and is never killed with the program.
    auto *process = new QProcess;
    process->setProgram(handler);
    process->setArguments({QFileInfo(path).absoluteFilePath()});
    // Nothing of ours stays tied to it: no pipe it could write into after the
    // program has gone, and a session of its own, as a detached start gives.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setChildProcessModifier([] { ::setsid(); });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    ++handOversRunning();
    // The answer comes late, and its box stands over the window that handed the file on.
    QObject::connect(process, &QProcess::finished, process,
                     [process, whenNotOpened = std::move(whenNotOpened),
                      owner = QPointer<QObject>(GlobalX::BoxOwner::Current())](int status, QProcess::ExitStatus how) {
                         --handOversRunning();
                         process->deleteLater();
                         // A handler ended by a signal gave no answer about the file.
                         if (how == QProcess::NormalExit && status != 0 && whenNotOpened) {
                             const GlobalX::BoxOwner boxes(owner.data());
                             DebugMod::RunEntryPoint(-1, QStringLiteral("Win32API"),
                                                     QStringLiteral("DesktopHandler_Finished"), whenNotOpened);
                         }
                     });
    return true;
}

bool launchProgram(const QString &program, const QStringList &arguments, const QString &folder)
{
    if (launcher().startProgram)
        return launcher().startProgram(program, arguments, folder);
    return QProcess::startDetached(program, arguments, folder);
}

// The only kinds of address that data, settings or a reply may open.
bool isOpenableAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

} // namespace

DesktopLauncher SetDesktopLauncher(DesktopLauncher l)
{
    DesktopLauncher previous = launcher();
    launcher() = std::move(l);
    return previous;
}

bool ShellResultIsSuccess(long result)
{
    return result >= 32;
}

bool ShellExecuteFile(void *, const QString &verb, const QString &file, const QString &, const QString &, int)
{
    if (!verb.isEmpty() && verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return false;
    const QUrl url(file, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) {
        return isOpenableAddress(url) && launchUrl(url);
    }
    // A file is opened, never run: programs start only through StartProgram.
    return OpenLocalFile(file);
}

bool OpenUrl(const QString &address)
{
    const QString expanded = ExpandUrlMacros(address, true);
    const QUrl url(expanded, QUrl::StrictMode);
    const bool ok = url.isValid() && isOpenableAddress(url) && launchUrl(url);
    if (!ok)
        GlobalX::ErrorBox(QStringLiteral("Unable to open ") + expanded + QLatin1Char('.'));
    return ok;
}

bool OpenLocalFile(const QString &path, std::function<void()> whenNotOpened)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (launcher().openUrl)
        return launcher().openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    return handToDesktop(info.absoluteFilePath(), std::move(whenNotOpened));
}

int DesktopHandOversRunning()
{
    return handOversRunning();
}

QString NoHandlerMessage(const QString &path, bool justWritten)
{
    const QString suffix = QFileInfo(path).suffix();
    const QString kind =
        suffix.isEmpty() ? QStringLiteral("this file") : QStringLiteral(".") + suffix + QStringLiteral(" files");
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (!justWritten)
        return QStringLiteral("Unable to open ") + shown + QStringLiteral(": no program is set to open ") + kind +
               QLatin1Char('.');
    return QStringLiteral("Saved as ") + shown + QStringLiteral("; no program is set to open ") + kind +
           QLatin1Char('.');
}

QString MissingFileMessage(const QString &path)
{
    const QFileInfo info(path);
    return QStringLiteral("Unable to open ") + info.fileName() + QStringLiteral(": the file is not in ") +
           QDir::toNativeSeparators(info.absolutePath()) + QLatin1Char('.');
}

bool OpenForUserSaying(const QString &path, const std::function<void()> &sayNotOpened)
{
    const auto say = [&sayNotOpened] {
        if (sayNotOpened)
            sayNotOpened();
    };
    if (!QFileInfo(path).isFile()) {
        say();
        return false;
    }
    if (OpenLocalFile(path, sayNotOpened))
        return true;
    say();
    return false;
}

bool OpenReportForUser(const QString &path)
{
    return OpenForUserSaying(path, [path] { GlobalX::ErrorBox(QStringLiteral("Unable to open ") + path + QLatin1Char('.')); });
}

bool OpenForUser(const QString &path, bool justWritten)
{
    if (!QFileInfo(path).isFile()) {
        GlobalX::InformationBox(MissingFileMessage(path));
        return false;
    }
    const QString message = NoHandlerMessage(path, justWritten);
    return OpenForUserSaying(path, [message] { GlobalX::InformationBox(message); });
}

bool StartProgram(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    return launchProgram(program, arguments, workingFolder);
}

QString GetAppPath(const QString &executableName)
{
    const QString name = executableName.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty()) {
        QString stem = name.toLower();
        if (stem.endsWith(QLatin1String(".exe")))
            stem.chop(4);
        found = QStandardPaths::findExecutable(stem);
    }
    return found.trimmed();
}

QString NewGuidText()
{
    const QUuid id = QUuid::createUuid();
    WER::ReportAssert(!id.isNull(), QStringLiteral("WN87878324"));
    return id.toString(QUuid::WithBraces).toUpper();
}

} // namespace Win32API
