// The entry routine: starts the GUI runtime, installs the program-wide services
// that every window relies on (message boxes, the event hub, the stopwatch, the
// settings file beside the program) and shows the main window.
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/INIFile.h"
#include "common/diagnostics/TimerClass.h"
#include "common/ProductIdentity.h"
#include "common/ProgramFolders.h"
#include "common/widgets/MessageBoxPresenter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    GlobalX::InstallMessageBoxPresenter();
    DebugMod::LogLine(QStringLiteral("START"), true, true);

    const QString ini = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cx.ini"));
    if (QFileInfo::exists(ini))
        IniSettings.InitFromFile(ini);
    AppStopwatch.Reset();
    CreateAppEventHub();

    QMainWindow window;
    window.setWindowTitle(GlobalX::ProductTitle());
    window.resize(1024, 720);
    window.show();
    DebugMod::LogLine(QStringLiteral("END START"), false, true);
    return app.exec();
}
