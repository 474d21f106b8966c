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
#include "curation/keywords/widgets/EditKeywordsFrm.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "editor/widgets/WordPublisherWindow.h"
#include "mainwin/DBView.h"
#include "mainwin/rules/ToolCommandRules.h"
#include "reports/ReportPublishing.h"
#include "reports/ReportViewerRules.h"
#include "reports/surface/OfficeWriters.h"
#include "reports/widgets/CXPrinter.h"
#include "startwindows/StressTestFrm.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

#include <utility>

using namespace ToolCommandRules;

namespace {

std::function<void(int32_t)> &testPause()
{
    static std::function<void(int32_t)> pause;
    return pause;
}

// A template command's tool window. One that did not start (cancelled, or
// the least window) is unloaded, so that it does not wait hidden for the next
// publishing to show it empty; an error unloads it before it is reported.
void runWordTemplateCommand(CiboluxCC1 *editor, bool create)
{
    QPointer<Word97PublisherToolWindow> window = InstalledWordPublisherWindows().NewToolWindow();
    bool success = false;
    try {
        if (create)
            window->CreateTemplate(editor, success);
        else
            window->OpenTemplate(editor, success);
    } catch (...) {
        delete window.data();
        throw;
    }
    if (!success)
        delete window.data();
}

void pauseUpTo(int32_t bound)
{
    const int32_t milliseconds = GlobalX::RandomUpTo(bound);
    if (testPause())
        testPause()(milliseconds);
    else
        Publics::TestPause(milliseconds);
}

} // namespace

void MainWin::setUpTools()
{
    connectCommand("WebAccessLogCmd", &MainWin::WebAccessLogCmd_Click);
    connectCommand("Word97PublishCmd", &MainWin::Word97PublishCmd_Click);
    connectCommand("PublishCreateWordTemplateCmd", &MainWin::PublishCreateWordTemplateCmd_Click);
    connectCommand("PublishOpenWordTemplateCmd", &MainWin::PublishOpenWordTemplateCmd_Click);
    connectCommand("EditKeyWordsCmd", &MainWin::EditKeyWordsCmd_Click);
    connectCommand("XMLPublisherCmd", &MainWin::XMLPublisherCmd_Click);
}

std::function<void(int32_t)> MainWin::SetTestPause(std::function<void(int32_t)> pause)
{
    return std::exchange(testPause(), std::move(pause));
}

// ---- Commands

void MainWin::WebAccessLogCmd_Click()
{
    Win32API::OpenForUser(DebugMod::DiagnosticsFolder() + QStringLiteral("Cibolux.log"), false);
}

void MainWin::PublishCreateWordTemplateCmd_Click()
{
    runWordTemplateCommand(doc_, true);
}

void MainWin::PublishOpenWordTemplateCmd_Click()
{
    runWordTemplateCommand(doc_, false);
}

void MainWin::Word97PublishCmd_Click()
{
    if (doc_->isnew()) {
        if (GlobalX::AskYesNo(SaveBeforePublishingQuestion(doc_->DocName()))) {
            bool cancel = false;
            Save(cancel);
            if (cancel)
                return;
        }
    }
    // A document still new after the question is not published.
    if (!doc_->isnew())
        doc_->PublishWithMSWord(false);
}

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
    // The copy has just drawn the report, so its flow is the report shown.
    const std::vector<ReportSurface::FlowBlock> flow = printer_->Core().vsPrinterCtlA().Flow();
    const QString name = doc_->DocName();
    const ReportPublishing::Result result =
        ReportPublishing::WriteAndOpen([&](const QString &folder, QString *description, int32_t *number) {
            Docx::FileFailure failure;
            const QString path =
                ReportSurface::WriteNewDOCXFile(folder, name, flow, ReportSurface::FontSpec(), &failure);
            *description = failure.description;
            *number = failure.number;
            return path;
        });
    if (result.outcome == ReportPublishing::Outcome::NotWritten)
        GlobalX::ErrorBox(ReportViewerRules::CopyDataFailureMessage(result.description, result.number));
}

void MainWin::EditKeyWordsCmd_Click()
{
    // One window: the command again binds it again and brings it forward.
    if (!keywordsWin_)
        keywordsWin_ = new EditKeywordsFrm(this);
    keywordsWin_->SetDB(db_->DBClass());
    keywordsWin_->show();
    keywordsWin_->raise();
    keywordsWin_->activateWindow();
}

void MainWin::XMLPublisherCmd_Click()
{
    db_->PublishXMLDocumentsWizard();
}

// ---- The transfer file and the stress test

void MainWin::ImportCASTTransferData(const QString &path)
{
    SetStatusMsg(QStringLiteral("Importing CAST data..."));
    GlobalX::SetBusy(this, true);
    {
        struct BusyOff {
            MainWin *window;
            ~BusyOff()
            {
                GlobalX::SetBusy(window, false);
                window->SetStatusMsg(QString());
            }
        } busyOff{this};
        // The editor reports a bad header or version itself.
        doc_->ImportCASTTransferData(path);
    }
    // Without a database there is nothing the import could have changed.
    if (hasOpenDatabase())
        RefreshDoc(true);
}

void MainWin::StartStressTest()
{
    StressTestFrm::ShowStressTestWizard(this, true);
}

void MainWin::TestSaveCmd()
{
    SaveCmd_Click();
}

void MainWin::TestSaveAsCmd()
{
    SaveAsCmd_Click();
}

void MainWin::stressTestPrint()
{
    QAction *preview = Command(QStringLiteral("PrintpreviewCmd"));
    preview->trigger();
    pauseUpTo(kPauseInPreviewMs);
    // Only the preview this action opened is closed: without a printer it
    // never opened, and running the command again would only repeat the message.
    if (IsPrintPreview())
        preview->trigger();
    pauseUpTo(kPauseAfterPreviewMs);
}

void MainWin::TestAction(const QString &actionName, const QString &text)
{
    (void)text;
    // No handler of its own: a failure belongs to the stress test's report.
    auto trigger = [this](const char *name) {
        if (QAction *command = Command(QLatin1String(name)))
            command->trigger();
    };
    switch (StressTestActionFor(actionName)) {
    case StressTestAction::PrintPreviewOnAndOff: stressTestPrint(); break;
    case StressTestAction::Nothing: break;
    case StressTestAction::DatabaseProperties: trigger("FileDatabasePropertiesCmd"); break;
    case StressTestAction::Graphs: trigger("ViewGraphs"); break;
    case StressTestAction::SaveAs: trigger("SaveAsCmd"); break;
    case StressTestAction::Save: trigger("SaveCmd"); break;
    case StressTestAction::Export: ToolsExportAsMSAccessFileCmd_Click(); break;
    case StressTestAction::ModifyDocument: doc_->TestModify(); break;
    case StressTestAction::CycleTabs: doc_->TestCyleTabs(); break;
    case StressTestAction::NavigationPane: view_->TestAction(actionName); break;
    }
}
