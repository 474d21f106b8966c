// The two questions a print command asks that need a window: the printer and
// the number of copies (the label print dialog), and the file a "PDF" print
// writes (the program's file dialog). The report library has no widget: the
// report control's library and the main window install the answers.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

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
};

// The dialogs once installed; without them each question says plainly that it
// is not available and answers as a cancel.
PrinterDialogs &InstalledPrinterDialogs();
void SetPrinterDialogs(std::shared_ptr<PrinterDialogs> dialogs);
