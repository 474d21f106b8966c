// The report tests' fakes. The catalogue's printers write PDF into nowhere: a
// job is painted page by page onto pictures, so a test can count and replay
// the pages it sent without a printer on the machine.
#include "ReportFakes.h"

#include "common/CxError.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace ReportTest {

namespace {

// A printer that keeps the catalogue entry it was made for.
class NamedPrinter : public QPrinter {
public:
    explicit NamedPrinter(QString name) : QPrinter(QPrinter::HighResolution), name_(std::move(name))
    {
        // PDF output lets a QPrinter exist with no real printer behind it.
        setOutputFormat(QPrinter::PdfFormat);
    }
    const QString &Name() const { return name_; }

private:
    QString name_;
};

} // namespace

FakePrinterCatalogue::FakePrinterCatalogue()
    : FakePrinterCatalogue(QStringList{QStringLiteral("Office Laser"), PdfPrinterName})
{
}

FakePrinterCatalogue::FakePrinterCatalogue(const QStringList &names)
{
    for (const QString &name : names)
        Add(name);
    // The first name becomes the default; an empty list leaves it empty, and DefaultPrinterName
    // then answers PdfPrinterName.
    defaultName = names.value(0);
}

void FakePrinterCatalogue::Add(const QString &name)
{
    printers.push_back(Printer{name, 0, false});
}

// The entry still takes an index and counts, but DeviceName throws this number for it and
// NewPrinter passes it over. The number must not be 0, which marks a readable name.
void FakePrinterCatalogue::AddUnreadable(int32_t errorNumber)
{
    printers.push_back(Printer{QString(), errorNumber, false});
}

// A vanished printer stays listed by Count and DeviceName while NewPrinter returns null for it,
// unlike Remove, which drops the entry and shifts later indexes down.
void FakePrinterCatalogue::Vanish(const QString &name)
{
    for (Printer &p : printers)
        if (p.name == name)
            p.vanished = true;
}

void FakePrinterCatalogue::Remove(const QString &name)
{
    printers.erase(std::remove_if(printers.begin(), printers.end(), [&](const Printer &p) { return p.name == name; }),
                   printers.end());
}

int FakePrinterCatalogue::Count() const
{
    return int(printers.size());
}

QString FakePrinterCatalogue::DeviceName(int index) const
{
    if (index < 0 || index >= Count())
        throw CxError(CxErr::SubscriptOutOfRange);
    const Printer &p = printers[size_t(index)];
    if (p.nameError != 0)
        throw CxError(p.nameError);
    return p.name;
}

QString FakePrinterCatalogue::DefaultPrinterName() const
{
    return defaultName.isEmpty() ? PdfPrinterName : defaultName;
}

// Null stands for a name that is empty, unknown, unreadable or vanished. Adding a vanished name
// again makes it obtainable, since the search goes on past the vanished entry.
std::unique_ptr<QPrinter> FakePrinterCatalogue::NewPrinter(const QString &name) const
{
    for (const Printer &p : printers)
        if (p.nameError == 0 && !p.vanished && !name.isEmpty() && p.name == name)
            return std::make_unique<NamedPrinter>(name);
    return nullptr;
}

QString FakePrinterCatalogue::NameOf(const QPrinter &printer)
{
    // A printer that NewPrinter did not make has no catalogue name and gives an empty string.
    const auto *named = dynamic_cast<const NamedPrinter *>(&printer);
    return named ? named->Name() : QString();
}

bool FakePrinterCatalogue::ShowPageSetupDialog(QPrinter &printer, QWidget *)
{
    // Recorded before the hook runs. The hook may change the printer even when the scripted answer
    // is false, as if the user had edited and then cancelled.
    dialogs.push_back(Dialog{QStringLiteral("PageSetup"), NameOf(printer)});
    if (onPageSetup)
        onPageSetup(printer);
    return pageSetupAnswer;
}

bool FakePrinterCatalogue::ShowPrinterDialog(QPrinter &printer, QWidget *)
{
    dialogs.push_back(Dialog{QStringLiteral("Printer"), NameOf(printer)});
    if (onPrinterDialog)
        onPrinterDialog(printer);
    return printerDialogAnswer;
}

bool FakePrinterCatalogue::PrintPages(QPrinter &printer, int pageCount, const PagePainter &paintPage)
{
    // A failing job paints nothing and leaves no entry in jobs.
    if (failJobs)
        return false;
    Job job;
    job.printer = NameOf(printer);
    job.docName = printer.docName();
    job.outputFile = printer.outputFileName();
    job.copies = printer.copyCount();
    job.collate = printer.collateCopies();
    job.pageCount = pageCount;
    // Pages are numbered from 1, so a count of 3 paints 1, 2 and 3 into pages[0] to pages[2]; a
    // count of 0 still records a job, with no pages.
    for (int page = 1; page <= pageCount; ++page) {
        QPicture picture;
        QPainter painter(&picture);
        paintPage(painter, page);
        // The painter must finish before the picture is copied, or the recording would be
        // incomplete.
        painter.end();
        job.pages.push_back(picture);
    }
    jobs.push_back(std::move(job));
    return true;
}

CatalogueInstalled::CatalogueInstalled(std::shared_ptr<PrinterCatalogue> catalogue)
{
    SetPrinterCatalogue(std::move(catalogue));
}

CatalogueInstalled::~CatalogueInstalled()
{
    // Clears the catalogue instead of restoring an earlier one, so nested scopes would leave none
    // installed.
    SetPrinterCatalogue(nullptr);
}

QString FakeDatabaseControl::DatabasePath() const
{
    return session_ ? session_->DatabasePath() : QString();
}

FakeReportEditor::FakeReportEditor() = default;
FakeReportEditor::~FakeReportEditor() = default;

void FakeReportEditor::SetDocument(int32_t templateId)
{
    // Each call replaces the document with a new one. A negative id leaves the template property
    // unset, whereas 0 is stored.
    document = std::make_shared<DocumentClass>();
    if (templateId >= 0)
        document->setDataProperty(QStringLiteral("BasedOnTemplateID"), Variant(templateId));
}

Variant FakeReportEditor::Properties(const QString &key) const
{
    const auto found = properties.find(key);
    return found == properties.end() ? Variant() : found->second;
}

void FakeReportEditor::Refresh2(bool IsDatabaseRefresh, bool IsImmediate)
{
    refreshes.emplace_back(IsDatabaseRefresh, IsImmediate);
}

} // namespace ReportTest
