// The forced close over the application's top-level widgets.
#include "common/widgets/ForceClose.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/TimerClass.h"
#include "common/MessageBoxes.h"
#include "common/Publics.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace DebugMod {

namespace {

// Marks a window closed here; it is deleted at the next turn of the event loop.
const char *const ClosedMark = "cxForceClosed";

QString windowName(const QWidget *window)
{
    const QString name = window->objectName();
    return name.isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : name;
}

bool closeWindow(QWidget *window)
{
    try {
        window->hide();
        if (!window->close())
            return false;
    } catch (...) {
        return false;
    }
    window->setProperty(ClosedMark, true);
    window->deleteLater();
    return true;
}

} // namespace

QList<QWidget *> LoadedWindows()
{
    QList<QWidget *> loaded;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        if (w->property(ClosedMark).toBool())
            continue;
        loaded << w;
    }
    return loaded;
}

QList<QWidget *> CloseAllWindows(double limitSeconds)
{
    ReportingOrClosing = true;
    QCoreApplication::processEvents();
    TimerClass watch;
    qsizetype position = 0;
    QList<QWidget *> loaded = LoadedWindows();
    while (watch.ElapsedTime() < limitSeconds && !loaded.isEmpty()) {
        if (position >= loaded.size())
            position = 0;
        QWidget *window = loaded.at(position);
        if (!closeWindow(window)) {
            ++position;
            if (DeveloperMode)
                GlobalX::WarningBox(QStringLiteral("Unable to close ") + windowName(window));
            // A refusing window gets time to finish what it is doing: pause
            // between tries instead of spinning for the whole limit.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(20);
        }
        loaded = LoadedWindows();
    }
    return loaded;
}

void ForceClose(double limitSeconds)
{
    const QList<QWidget *> remaining = CloseAllWindows(limitSeconds);
    Publics::BreakInIDE();
    if (!remaining.isEmpty()) {
        GlobalX::ShowMessageCore(QStringLiteral("Forcing close of open windows: ") + windowName(remaining.first()),
                                 GlobalX::Msg::OKOnly, QString(), QString());
    } else if (StressTestRunning && !ReinstallScriptPath.isEmpty()) {
        QProcess::startDetached(ReinstallScriptPath, {});
    }
    std::fflush(nullptr);
    ::_exit(1);
}

} // namespace DebugMod
