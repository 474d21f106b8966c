// The printers a report can go to: the system's printers in the system's order
// and "PDF", a file written by the program itself, so that a machine without a
// printer still prints. The report control, its dialogs and the main window read
// the catalogue installed here; tests install one of their own.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

class PrinterCatalogue {
public:
    // The entry that writes a PDF file; the caller asks for the file.
    static const QString PdfPrinterName;

    virtual ~PrinterCatalogue() = default;

    // The printers in the system's order, "PDF" among them. DeviceName raises the
    // system's error (a CxError) for a printer whose name cannot be read.
    virtual int Count() const = 0;
    virtual QString DeviceName(int index) const = 0;
    // The system's default printer; "PDF" where the system names none.
    virtual QString DefaultPrinterName() const = 0;
    // A printer set to the named entry (exact name); null when the catalogue has
    // no such printer or it can no longer be reached. The "PDF" printer writes
    // a PDF file and has no file name yet.
    virtual std::unique_ptr<QPrinter> NewPrinter(const QString &name) const = 0;

    // The system's page set-up dialog and printer dialog over one printer; true
    // when the user confirmed it.
    virtual bool ShowPageSetupDialog(QPrinter &printer, QWidget *owner) = 0;
    virtual bool ShowPrinterDialog(QPrinter &printer, QWidget *owner) = 0;

    // Sends one job of pages to the printer: paintPage draws page 1 to pageCount
    // (the painter is on that page). The printer's copy count and collation are
    // honoured, by the printer where it makes copies itself. False when the
    // printer could not start or the job failed.
    using PagePainter = std::function<void(QPainter &painter, int page)>;
    virtual bool PrintPages(QPrinter &printer, int pageCount, const PagePainter &paintPage) = 0;

    // Every name that can be read and is not empty, in the catalogue's order.
    QStringList PrinterNames() const;
    // Whether the catalogue lists the name (exact comparison).
    bool Contains(const QString &name) const;
    // The names a printer list offers, as PrinterNames gives them; a name that
    // cannot be read is said to a developer (the "-devenv" switch) and left out.
    QStringList ListedNames() const;
    // A list's Properties button: the printer's own dialog for the named entry.
    // A name the catalogue can no longer reach is said ("Unable to use
    // device ...") and gives null; else the printer as its dialog left it.
    std::unique_ptr<QPrinter> ShowPrinterDialogFor(const QString &name, QWidget *owner);
};

// The system's printers over QPrinterInfo, followed by "PDF".
class SystemPrinterCatalogue : public PrinterCatalogue {
public:
    int Count() const override;
    QString DeviceName(int index) const override;
    QString DefaultPrinterName() const override;
    std::unique_ptr<QPrinter> NewPrinter(const QString &name) const override;
    bool ShowPageSetupDialog(QPrinter &printer, QWidget *owner) override;
    bool ShowPrinterDialog(QPrinter &printer, QWidget *owner) override;
    bool PrintPages(QPrinter &printer, int pageCount, const PagePainter &paintPage) override;
};

// The catalogue once installed, else the system's.
PrinterCatalogue &InstalledPrinterCatalogue();
// Null goes back to the system's.
void SetPrinterCatalogue(std::shared_ptr<PrinterCatalogue> catalogue);
