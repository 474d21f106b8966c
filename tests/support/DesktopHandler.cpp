// A handler script of the test's own on a PATH of its own.
#include "DesktopHandler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QUrl>

namespace TestSupport {

namespace {

// Puts a generated shell script named xdg-open into a temporary folder and makes that folder the
// whole PATH for the object's lifetime. The script and the object talk through two files there:
// the script appends each argument to the list that Handed() reads, and loops while the hold mark
// exists, which Release() deletes. The constructor saves the PATH and the launcher, and the
// destructor puts both back.
const QString kHandedList = QStringLiteral("handed.txt");
const QString kHoldMark = QStringLiteral("hold");

} // namespace

DesktopHandler::DesktopHandler(std::optional<int> exitStatus, bool held)
    : name_(exitStatus ? QStringLiteral("exits %1").arg(*exitStatus) : QStringLiteral("none"))
{
    if (exitStatus) {
        const QString folder = folder_.path();
        // The mark exists before the script can be run, so a held handler cannot slip past its
        // loop. The loop gives up after 200 sleeps of 0.05 s, about ten seconds.
        if (held) {
            QFile mark(folder_.filePath(kHoldMark));
            mark.open(QIODevice::WriteOnly);
        }
        // Only the shell's own commands: the PATH holds nothing but this folder.
        const QString script = QStringLiteral("#!/bin/sh\n"
                                              "printf '%s\\n' \"$1\" >> '%1/%2'\n"
                                              "n=0\n"
                                              "while [ -e '%1/%3' ]; do\n"
                                              "  n=$((n + 1)); [ $n -gt 200 ] && exit 99\n"
                                              "  /bin/sleep 0.05\n"
                                              "done\n"
                                              "exit %4\n")
                                   .arg(folder, kHandedList, kHoldMark)
                                   .arg(*exitStatus);
        QFile file(folder_.filePath(QStringLiteral("xdg-open")));
        if (file.open(QIODevice::WriteOnly))
            file.write(script.toUtf8());
        file.close();
        // Without the execute bit the script could not be started from the PATH.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Tells an unset PATH from an empty one, so the destructor can unset it again.
    hadPath_ = qEnvironmentVariableIsSet("PATH");
    previousPath_ = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder_.path()));
    previousLauncher_ = Win32API::SetDesktopLauncher({});
}

DesktopHandler::~DesktopHandler()
{
    // Releasing comes first, or the wait would last until a held script gives up by itself.
    Release();
    WaitForHandOvers();
    Win32API::SetDesktopLauncher(previousLauncher_);
    if (hadPath_)
        qputenv("PATH", previousPath_);
    else
        qunsetenv("PATH");
}

QStringList DesktopHandler::Handed() const
{
    QFile file(folder_.filePath(kHandedList));
    // The script creates the list on its first run, so no file means nothing was handed over.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A handler may be given the file's path or its file: address.
    QStringList handed;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        handed << (line.startsWith(QLatin1String("file:")) ? QUrl(line).toLocalFile() : line);
    return handed;
}

void DesktopHandler::Release()
{
    // With no mark there the removal does nothing, so repeated calls do no harm.
    QFile::remove(folder_.filePath(kHoldMark));
}

bool DesktopHandler::WaitForHandOvers(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (Win32API::DesktopHandOversRunning() > 0) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // The hand-over's own answer (a box) comes from the event that ended it.
    QCoreApplication::processEvents();
    return true;
}

} // namespace TestSupport
