// The main window's side: the commands that hand work to other programs and
// tools (the log, Word publishing, the preview's report copied or opened for
// editing, the keyword editor, the XML publisher), the transfer-file import
// the loader asks for, and the stress test's entry and named actions.
#include "mainwin/MainWin.h"

#include "common/ControlLookups.h"
#include "common/IdPairs.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/ShellServices.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/DBView.h"
#include "mainwin/ToolWindows.h"
#include "mainwin/rules/ToolCommandRules.h"
#include "startwindows/StressTestFrm.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryFile>

#include <utility>

using namespace ToolCommandRules;

namespace {

const QString kMainWinToolsModule = QStringLiteral("MainWin3");

} // namespace

void MainWin::setUpTools() {}

// ---- The preview's report elsewhere

QString MainWin::copyReport()
{
    GlobalX::SetBusy(this, true);
    struct BusyOff {
        MainWin *window;
        ~BusyOff() { GlobalX::SetBusy(window, false); }
    } busyOff{this};
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    WER::ReportAssert(doc_ != nullptr, QStringLiteral("MW20608"));
    const QString rtf = printer_->RTFStr(doc_);
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), rtf.toUtf8());
    // A plain-text paste receives the RTF source.
    data->setText(rtf);
    clipboard->setMimeData(data);
    return rtf;
}

void MainWin::CopyReportToClipboard()
{
    copyReport();
}

void MainWin::EditReportInWord()
{
    const QString rtf = copyReport();
    if (rtf.isEmpty())
        return;
    const QString folder = Win32API::TempFolder();
    if (folder.isEmpty()) {
        GlobalX::ErrorBox(QStringLiteral("Unable to write the report: there is no temporary folder."));
        return;
    }
    // A name of our own making, created exclusively in the user's own folder.
    QTemporaryFile file(folder + QStringLiteral("Report_XXXXXX.rtf"));
    file.setAutoRemove(false);
    if (!file.open() || file.write(rtf.toUtf8()) < 0 || !file.flush()) {
        file.remove();
        GlobalX::ErrorBox(QStringLiteral("Unable to write the report to ") + file.fileName() + QLatin1Char('.'));
        return;
    }
    const QString path = file.fileName();
    file.close();
    if (!Win32API::OpenLocalFile(path)) {
        QFile::remove(path);
        GlobalX::InformationBox(WordNotFoundMessage());
    }
}
