// The main window's side: printing, print preview and page setup through the
// report control "CXPrinter", the preview toolbar that replaces the main one
// while the preview shows, the page buttons that follow the page shown, and the
// questions a print asks (the printer and copies, the PDF file to write).
#include "mainwin/MainWin.h"

#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/FormsAndBusy.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/CommonDialog.h"
#include "mainwin/rules/CommandStateRules.h"
#include "mainwin/rules/PrintPreviewRules.h"
#include "reports/PrinterCatalogue.h"
#include "reports/PrinterDialogs.h"
#include "reports/widgets/CXPrinter.h"
#include "reports/widgets/LabelPrintDialog.h"
#include "reports/widgets/ReportDesignerDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>

using namespace PrintPreviewRules;

namespace {

const QString kMainWinPrintModule = QStringLiteral("MainWin3");

constexpr int32_t kProcPrintCommand = 206001;
constexpr int32_t kProcPreviewToolbar = 206002;
constexpr int32_t kProcPageChanged = 206003;

// The hourglass and an empty status text for as long as a print runs.
class PrintingBusy {
public:
    explicit PrintingBusy(MainWin *window) : window_(window)
    {
        GlobalX::SetBusy(window_, true);
        window_->SetStatusMsg(QString());
    }
    ~PrintingBusy()
    {
        window_->SetStatusMsg(QString());
        GlobalX::SetBusy(window_, false);
    }
    PrintingBusy(const PrintingBusy &) = delete;
    PrintingBusy &operator=(const PrintingBusy &) = delete;

private:
    MainWin *window_;
};

// The printer-and-copies question is the label print dialog, the report's
// options the Print dialog and the Design Report window; a "PDF" print asks for
// its file through the program's file dialog, proposing the job's name.
class MainWinPrinterDialogs : public PrinterDialogs {
public:
    PrinterAndCopies AskPrinterAndCopies(const QString &printerName, QWidget *owner) override
    {
        LabelPrintDialog dialog(owner);
        dialog.SetPrinter(printerName);
        dialog.exec();
        PrinterAndCopies choice;
        choice.IsCancelled = dialog.IsCancelled();
        if (!choice.IsCancelled) {
            choice.PrinterName = dialog.PrinterName()->currentText();
            choice.NumCopies = dialog.NumCopies();
        }
        return choice;
    }
    QString AskPDFFileName(const QString &docName, QWidget *owner) override
    {
        CommonDialog dialog;
        dialog.DialogTitle = QStringLiteral("Print to PDF File");
        dialog.Filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
        dialog.Flags = CommonDialog::OverwritePrompt | CommonDialog::PathMustExist | CommonDialog::HideReadOnly;
        // A name may hold what no file name can.
        QString name = docName.trimmed();
        for (const QChar c : {u'/', u'\\', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
            name.replace(c, u'-');
        dialog.FileName = name.isEmpty() ? QString() : name + QStringLiteral(".pdf");
        dialog.ShowSave(owner);
        return dialog.FileName;
    }
    bool ShowPrintDlg(ReportEditor &editor, const QString &caption, QWidget *owner) override
    {
        return PrintDlg::Ask(editor, caption, owner);
    }
    bool ShowReportDesignWindow(ReportEditor &editor, QWidget *owner) override
    {
        return ReportDesignWindow::Ask(editor, owner);
    }
};

} // namespace

void MainWin::setUpPrinting()
{
    SetPrinterDialogs(std::make_shared<MainWinPrinterDialogs>());

    struct Wiring {
        const char *name;
        const char *procName;
        void (MainWin::*handler)();
    };
    const Wiring wiring[] = {
        {"PrintCmd", "PrintCmd_Click", &MainWin::PrintCmd_Click},
        {"PrintCmd2", "PrintCmd2_Click", &MainWin::PrintCmd_Click},
        {"PrintpreviewCmd", "PrintpreviewCmd_Click", &MainWin::PrintpreviewCmd_Click},
        {"PrintPreviewCmd2", "PrintPreviewCmd2_Click", &MainWin::PrintpreviewCmd_Click},
        {"FilePageSetup", "FilePageSetup_Click", &MainWin::FilePageSetup_Click},
        {"PageSetupCmd2", "PageSetupCmd2_Click", &MainWin::FilePageSetup_Click},
    };
    for (const Wiring &w : wiring) {
        QAction *command = Command(QLatin1String(w.name));
        if (!command)
            continue;
        const bool checkable = command->isCheckable();
        const QString procName = QLatin1String(w.procName);
        const auto handler = w.handler;
        connect(command, &QAction::triggered, this, [this, command, checkable, procName, handler] {
            // The preview's check mark is its state, which the handler turns
            // itself; undo the flip the menu item made on its own.
            if (checkable)
                command->setChecked(!command->isChecked());
            DebugMod::RunEntryPoint(kProcPrintCommand, kMainWinPrintModule, procName, [this, handler] { (this->*handler)(); });
        });
    }

    for (QAction *button : printPreviewToolbar_->actions()) {
        const QString key = button->property("Key").toString();
        if (button->isSeparator() || key.isEmpty())
            continue;
        connect(button, &QAction::triggered, this, [this, key] {
            DebugMod::RunEntryPoint(kProcPreviewToolbar, kMainWinPrintModule, QStringLiteral("PrintPreviewToolbar_ButtonClick"),
                                    [this, key] { PrintPreviewToolbar_ButtonClick(key); });
        });
    }

    connect(printer_, &CXPrinter::PageChanged, this, [this] {
        DebugMod::RunEntryPoint(kProcPageChanged, kMainWinPrintModule, QStringLiteral("CXPrinter_PageChanged"),
                                [this] { CXPrinter_PageChanged(); });
    });
}

bool MainWin::isPrinterInstalled() const
{
    return !InstalledPrinterCatalogue().PrinterNames().isEmpty();
}

void MainWin::titleReport()
{
    printer_->setTitle(doc_->DocName());
}

void MainWin::PrintCmd_Click()
{
    if (!isPrinterInstalled()) {
        GlobalX::InformationBox(NoPrinterMessage());
        return;
    }
    titleReport();
    PrintingBusy busy(this);
    printer_->PrintDoc(this);
}

void MainWin::PrintpreviewCmd_Click()
{
    QAction *command = Command(QStringLiteral("PrintpreviewCmd"));
    if (!command->isChecked()) {
        if (!isPrinterInstalled()) {
            GlobalX::InformationBox(NoPrinterMessage());
            return;
        }
        command->setChecked(true);
        GlobalX::SetBusy(this, true);
        SetStatusMsg(QStringLiteral("Busy"));
        struct BusyOff {
            MainWin *window;
            ~BusyOff()
            {
                window->SetStatusMsg(QString());
                GlobalX::SetBusy(window, false);
            }
        } busyOff{this};
        titleReport();
        printer_->PreviewDoc();
        printPreviewToolbar_->setVisible(true);
        printPreviewToolbar_->repaint();
        toolbar_->setVisible(false);
        printer_->raise();
        printer_->setVisible(true);
        Resize();
        repaint();
        return;
    }

    command->setChecked(false);
    // The main toolbar comes back as View > Toolbar left it.
    toolbar_->setVisible(isChecked(QStringLiteral("ToolBarCmd"), true));
    toolbar_->repaint();
    printPreviewToolbar_->setVisible(false);
    printer_->setPreview(false);
    printer_->setVisible(false);
    Resize();
}

void MainWin::FilePageSetup_Click()
{
    if (!isPrinterInstalled()) {
        GlobalX::InformationBox(NoPrinterMessage());
        return;
    }
    titleReport();
    printer_->ShowPageSetupDlg();
}

void MainWin::PrintPreviewToolbar_ButtonClick(const QString &key)
{
    titleReport();
    const PreviewButton button = PreviewToolbarAction(key);
    // The preview opens only with a printer; should the last one go while it
    // shows, what needs a printer says so and the rest still works.
    if (NeedsPrinter(button) && !isPrinterInstalled()) {
        GlobalX::InformationBox(NoPrinterMessage());
        return;
    }
    switch (button) {
    case PreviewButton::Print: {
        PrintingBusy busy(this);
        printer_->PrintDoc(this, false);
        break;
    }
    case PreviewButton::Setup:
        // The report's options for the preview; it redraws the preview and prints nothing.
        printer_->ShowPrintDlg();
        break;
    case PreviewButton::NextPage:
        if (const std::optional<int> page = NextPage(printer_->PreviewPage(), printer_->CurrentPage()))
            printer_->setPreviewPage(*page);
        break;
    case PreviewButton::PreviousPage:
        if (const std::optional<int> page = PreviousPage(printer_->PreviewPage()))
            printer_->setPreviewPage(*page);
        break;
    case PreviewButton::Copy: CopyReportToClipboard(); break;
    case PreviewButton::Edit: EditReportInWord(); break;
    case PreviewButton::Close:
        if (IsPrintPreview())
            PrintpreviewCmd_Click();
        break;
    case PreviewButton::Unknown: GlobalX::InformationBox(CommandStateRules::NotImplementedMessage(key)); break;
    }
}

void MainWin::CXPrinter_PageChanged()
{
    const PageButtons states = PageButtonStates(printer_->PreviewPage(), printer_->PageCount());
    ToolbarButton(QStringLiteral("PrintPreviewToolbar"), QStringLiteral("NextPage"))->setEnabled(states.nextEnabled);
    ToolbarButton(QStringLiteral("PrintPreviewToolbar"), QStringLiteral("PreviousPage"))->setEnabled(states.previousEnabled);
}
