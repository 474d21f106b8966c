// The questions a print command asks that need a window: the printer and the
// number of copies (the label print dialog), the file a "PDF" print writes (the
// program's file dialog), and the report's options (the Print dialog and the
// Design Report window). The report library has no widget: the main window
// installs the answers from the report control's library and its own.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;
class ReportEditor;

struct PrinterAndCopies {
    bool IsCancelled = true;
    QString PrinterName;
    int32_t NumCopies = 1;
};

class PrinterDialogs {
public:
    virtual ~PrinterDialogs() = default;
    // The printer-and-copies dialog with the named printer chosen, modal over owner.
    virtual PrinterAndCopies AskPrinterAndCopies(const QString &printerName, QWidget *owner) = 0;
    // The PDF file to write, proposed as docName; "" when the user cancelled.
    virtual QString AskPDFFileName(const QString &docName, QWidget *owner) = 0;
    // The Print dialog over the editor's document under the caption ("Print" or
    // "Print Preview"), modal over owner; true on OK, which has saved every
    // choice in the document's print settings.
    virtual bool ShowPrintDlg(ReportEditor &editor, const QString &caption, QWidget *owner) = 0;
    // The Design Report window; true on OK, which has saved every choice.
    virtual bool ShowReportDesignWindow(ReportEditor &editor, QWidget *owner) = 0;
};

// The dialogs once installed; without them each question says plainly that it
// is not available and answers as a cancel.
PrinterDialogs &InstalledPrinterDialogs();
void SetPrinterDialogs(std::shared_ptr<PrinterDialogs> dialogs);
