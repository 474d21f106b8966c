// Launching addresses, files and programs without a shell.
#include "common/ShellServices.h"

#include "common/diagnostics/WER.h"
#include "common/MessageBoxes.h"
#include "common/WebAddresses.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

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
    const QFileInfo info(file);
    if (!info.exists())
        return false;
    // A file is opened, never run: programs start only through StartProgram.
    return launchUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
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

bool OpenLocalFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return launchUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

QString NoHandlerMessage(const QString &path, bool justWritten)
{
    const QString suffix = QFileInfo(path).suffix();
    const QString kind =
        suffix.isEmpty() ? QStringLiteral("this file") : QStringLiteral(".") + suffix + QStringLiteral(" files");
    if (!justWritten)
        return QStringLiteral("No program is set to open ") + kind + QLatin1Char('.');
    return QStringLiteral("Saved as ") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) +
           QStringLiteral("; no program is set to open ") + kind + QLatin1Char('.');
}

bool OpenForUser(const QString &path, bool justWritten)
{
    if (!QFileInfo::exists(path))
        return false;
    if (OpenLocalFile(path))
        return true;
    GlobalX::InformationBox(NoHandlerMessage(path, justWritten));
    return false;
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
