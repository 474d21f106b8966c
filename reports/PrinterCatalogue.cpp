// The system's printer catalogue and the slot the program installs its own in.
// "PDF" comes last, after every printer the system lists, so the system's order
// is kept and a machine without printers still has one entry.
#include "reports/PrinterCatalogue.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

// Lists the printers a report can be sent to, makes a QPrinter for one of them by name and runs
// the print job. The base class builds its name lists and the properties dialog on the virtual
// Count, DeviceName and NewPrinter, so a replacement catalogue gets them for free.
// SystemPrinterCatalogue asks QPrinterInfo at each call and keeps no list, so an index holds only
// while the system's printers stay the same. Callers reach the catalogue in use through
// InstalledPrinterCatalogue.
const QString PrinterCatalogue::PdfPrinterName = QStringLiteral("PDF");

QStringList PrinterCatalogue::PrinterNames() const
{
    QStringList names;
    for (int i = 0; i < Count(); ++i) {
        try {
            const QString name = DeviceName(i);
            if (!name.isEmpty())
                names << name;
        } catch (const CxError &) {
            // A printer whose name cannot be read cannot be chosen either.
        }
    }
    return names;
}

bool PrinterCatalogue::Contains(const QString &name) const
{
    return !name.isEmpty() && PrinterNames().contains(name, Qt::CaseSensitive);
}

QStringList PrinterCatalogue::ListedNames() const
{
    QStringList names;
    for (int i = 0; i < Count(); ++i) {
        QString name;
        try {
            name = DeviceName(i);
        } catch (const CxError &error) {
            if (DebugMod::DeveloperMode)
                GlobalX::WarningBox(QStringLiteral("Unable to determine name for a device: ") +
                                    QString::number(error.Number()));
            continue;
        }
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

std::unique_ptr<QPrinter> PrinterCatalogue::ShowPrinterDialogFor(const QString &name, QWidget *owner)
{
    std::unique_ptr<QPrinter> printer = NewPrinter(name);
    if (!printer) {
        GlobalX::ShowMessage(QStringLiteral("Unable to use device ") + name + QLatin1Char('.'),
                             GlobalX::Msg::Information, QString(),
                             QStringLiteral("This device does not exist or is unavailable."));
        return nullptr;
    }
    // The dialog's answer is dropped: the printer goes back to the caller after Cancel too, so
    // null means only that it could not be made.
    ShowPrinterDialog(*printer, owner);
    return printer;
}

int SystemPrinterCatalogue::Count() const
{
    return int(QPrinterInfo::availablePrinterNames().size()) + 1;
}

QString SystemPrinterCatalogue::DeviceName(int index) const
{
    const QStringList names = QPrinterInfo::availablePrinterNames();
    // With three system printers, index 3 is "PDF" and 4 is out of range. If a printer disappears
    // after Count gave 4, index 2 is "PDF" and 3 throws, which the name loops above catch.
    if (index == names.size())
        return PdfPrinterName;
    if (index < 0 || index > names.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    return names.at(index);
}

QString SystemPrinterCatalogue::DefaultPrinterName() const
{
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? PdfPrinterName : name;
}

std::unique_ptr<QPrinter> SystemPrinterCatalogue::NewPrinter(const QString &name) const
{
    if (name == PdfPrinterName) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        return printer;
    }
    if (name.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(name))
        return nullptr;
    // The printer can go away between the two queries, so the info is tested as well before a
    // QPrinter is built on it.
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

bool SystemPrinterCatalogue::ShowPageSetupDialog(QPrinter &printer, QWidget *owner)
{
    QPageSetupDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

bool SystemPrinterCatalogue::ShowPrinterDialog(QPrinter &printer, QWidget *owner)
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

bool SystemPrinterCatalogue::PrintPages(QPrinter &printer, int pageCount, const PagePainter &paintPage)
{
    if (pageCount <= 0)
        return true;
    // A device that makes no copies itself (a PDF file among them) gets each copy
    // painted, in the collation asked for.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool first = true;
    bool ok = true;
    // The painter opens on the first sheet, so newPage comes before every later one only. Once it
    // fails, ok ends both loops and nothing more is painted.
    auto paint = [&](int page) {
        if (!first && !printer.newPage())
            ok = false;
        first = false;
        if (ok)
            paintPage(painter, page);
    };
    // Two copies of three pages go out as 1 2 3 1 2 3 when collated, else as 1 1 2 2 3 3. Where
    // the device makes the copies, each page is painted once.
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies && ok; ++copy)
            for (int page = 1; page <= pageCount && ok; ++page)
                paint(page);
    } else {
        for (int page = 1; page <= pageCount && ok; ++page)
            for (int copy = 0; copy < copies && ok; ++copy)
                paint(page);
    }
    // end() stands first so that the job is closed even after a failed page; with ok in front, the
    // && would skip it.
    return painter.end() && ok;
}

namespace {

std::shared_ptr<PrinterCatalogue> &installedCatalogue()
{
    static std::shared_ptr<PrinterCatalogue> catalogue;
    return catalogue;
}

} // namespace

PrinterCatalogue &InstalledPrinterCatalogue()
{
    static SystemPrinterCatalogue system;
    const auto &catalogue = installedCatalogue();
    return catalogue ? *catalogue : system;
}

void SetPrinterCatalogue(std::shared_ptr<PrinterCatalogue> catalogue)
{
    // The slot may hold the last reference to the old catalogue, so a reference taken from
    // InstalledPrinterCatalogue must not be kept across this call.
    installedCatalogue() = std::move(catalogue);
}
