// The least forms of the main window's tool windows and alternative views, and
// the printer catalogue from the system (its printers with the PDF target
// added, Qt's print and page setup dialogs). The least report surface prints
// and previews one page bearing the title.
#include "mainwin/ToolWindows.h"

#include "common/MessageBoxes.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include <optional>

namespace {

void addNotice(QWidget *window, const QString &notice)
{
    auto *layout = new QVBoxLayout(window);
    auto *label = new QLabel(notice, window);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

// Text for an RTF body: the control characters escaped, anything beyond
// ASCII as a Unicode escape with "?" for readers that do not know it.
QString rtfEscaped(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == u'\n') {
            out += QStringLiteral("\\line ");
        } else if (code >= 0x80) {
            out += QStringLiteral("\\u%1?").arg(static_cast<short>(code));
        } else if (code >= 0x20) {
            out += c;
        }
    }
    return out;
}

ToolWindowMaker *installedMaker = nullptr;
PrinterList *installedPrinters = nullptr;

} // namespace

ToolWindow::ToolWindow(const QString &name, const QString &notice, QWidget *owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    addNotice(this, notice);
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    emit Unloaded();
    event->accept();
}

GraphForm::GraphForm(QWidget *owner)
    : ToolWindow(QStringLiteral("GraphForm"), QStringLiteral("Graphs are not available."), owner)
{
    setWindowTitle(QStringLiteral("Graphs"));
}

LabelForm::LabelForm(QWidget *owner)
    : ToolWindow(QStringLiteral("LabelForm"), QStringLiteral("Labels are not available."), owner)
{
    setWindowTitle(QStringLiteral("Label"));
}

DynamicHelpFrm::DynamicHelpFrm(QWidget *owner)
    : ToolWindow(QStringLiteral("DynamicHelpFrm"), QStringLiteral("Dynamic help is not available."), owner)
{
    setWindowTitle(QStringLiteral("Dynamic Help"));
}

XListFrm::XListFrm(QWidget *owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("XListFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Food/Ingredient Tree"));
    addNotice(this, QStringLiteral("The Food/Ingredient Tree is not available."));
}

void XListFrm::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    emit WindowUnloaded(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

EditKeywordsFrm::EditKeywordsFrm(QWidget *owner)
    : ToolWindow(QStringLiteral("EditKeywordsFrm"), QStringLiteral("Keyword editing is not available."), owner)
{
    setWindowTitle(QStringLiteral("Edit Keywords"));
}

struct ReportControl::PrintSettings {
    // Nothing is chosen until the print dialog was confirmed once.
    bool printerChosen = false;
    QPrinter::OutputFormat format = QPrinter::NativeFormat;
    QString printerName;
    QString outputFileName;
    std::optional<QPageLayout> pageLayout;
    int copies = 1;
    bool collate = true;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
};

ReportControl::ReportControl(QWidget *parent) : QWidget(parent), settings_(std::make_unique<PrintSettings>())
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
}

ReportControl::~ReportControl() = default;

std::unique_ptr<QPrinter> ReportControl::newJobPrinter() const
{
    auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const PrintSettings &kept = *settings_;
    if (kept.printerChosen) {
        // The target first: choosing a printer resets the page to its defaults.
        if (kept.format == QPrinter::PdfFormat) {
            job->setOutputFormat(QPrinter::PdfFormat);
            job->setOutputFileName(kept.outputFileName);
        } else {
            job->setPrinterName(kept.printerName);
        }
        job->setCopyCount(kept.copies);
        job->setCollateCopies(kept.collate);
        job->setColorMode(kept.colorMode);
        job->setDuplex(kept.duplex);
    }
    if (kept.pageLayout)
        job->setPageLayout(*kept.pageLayout);
    job->setDocName(title_);
    return job;
}

void ReportControl::keepSettingsOf(const QPrinter &job)
{
    PrintSettings &kept = *settings_;
    kept.printerChosen = true;
    kept.format = job.outputFormat();
    kept.printerName = job.printerName();
    kept.outputFileName = job.outputFileName();
    kept.pageLayout = job.pageLayout();
    kept.copies = job.copyCount();
    kept.collate = job.collateCopies();
    kept.colorMode = job.colorMode();
    kept.duplex = job.duplex();
}

bool ReportControl::canPrintAtOnce() const
{
    const PrintSettings &kept = *settings_;
    return kept.printerChosen && kept.format == QPrinter::NativeFormat && !kept.printerName.isEmpty() &&
           InstalledPrinterList().Printers().contains(kept.printerName);
}

bool ReportControl::printTo(QPrinter &target)
{
    target.setDocName(title_);
    QPainter painter;
    if (!painter.begin(&target))
        return false;
    painter.drawText(painter.viewport(), Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, title_);
    return painter.end();
}

void ReportControl::PrintDoc(QWidget *owner, bool isShowDlg, bool isRecalcDoc)
{
    (void)isRecalcDoc; // nothing is rendered that a recalculation could change
    if (InstalledPrinterList().Printers().isEmpty()) {
        GlobalX::ErrorBox(QStringLiteral("Unable to print: no printer is installed."));
        return;
    }
    const std::unique_ptr<QPrinter> job = newJobPrinter();
    if (isShowDlg || !canPrintAtOnce()) {
        if (!InstalledPrinterList().ChoosePrinter(*job, owner))
            return;
        keepSettingsOf(*job);
    }
    if (!printTo(*job))
        GlobalX::ErrorBox(QStringLiteral("Unable to print ") + title_ + QLatin1Char('.'));
}

void ReportControl::ShowPrintDlg()
{
    ShowPageSetupDlg();
}

void ReportControl::PreviewDoc(bool isRecalcDoc, bool isImmediate)
{
    (void)isRecalcDoc;
    (void)isImmediate;
    preview_ = true;
    setPreviewPage(1);
}

void ReportControl::setPreview(bool on)
{
    preview_ = on;
    update();
}

void ReportControl::ShowPageSetupDlg()
{
    const std::unique_ptr<QPrinter> page = newJobPrinter();
    InstalledPrinterList().SetUpPage(*page, window());
    // Cancel leaves the page as it was given, so keeping it changes nothing.
    settings_->pageLayout = page->pageLayout();
    if (preview_)
        PreviewDoc();
}

void ReportControl::setPreviewPage(int page)
{
    previewPage_ = page;
    update();
    emit PageChanged();
}

int ReportControl::PageCount() const
{
    return preview_ ? 1 : 0;
}

int ReportControl::CurrentPage() const
{
    return PageCount();
}

QString ReportControl::RTFStr(QObject *editor)
{
    (void)editor; // the title is all this form renders of the editor's document
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs28 ") +
           rtfEscaped(title_) + QStringLiteral("\\par}");
}

void ReportControl::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!preview_)
        return;
    // One page in the middle, shaped as the page setup left it (A4 upright
    // until then), the title at its head.
    QSizeF paper(210, 297);
    if (settings_->pageLayout)
        paper = settings_->pageLayout->fullRect(QPageLayout::Millimeter).size();
    if (paper.width() <= 0 || paper.height() <= 0)
        paper = QSizeF(210, 297);
    QPainter painter(this);
    const int margin = 16;
    int pageHeight = height() - 2 * margin;
    int pageWidth = static_cast<int>(pageHeight * paper.width() / paper.height());
    if (pageWidth > width() - 2 * margin) {
        pageWidth = width() - 2 * margin;
        pageHeight = static_cast<int>(pageWidth * paper.height() / paper.width());
    }
    if (pageWidth <= 0 || pageHeight <= 0)
        return;
    const QRect page((width() - pageWidth) / 2, margin, pageWidth, pageHeight);
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(page.adjusted(0, 0, -1, -1));
    painter.drawText(page.adjusted(24, 24, -24, -24), Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, title_);
}

QueryView::QueryView(QWidget *parent) : QWidget(parent)
{
    addNotice(this, QStringLiteral("The query view is not available."));
}

void QueryView::Init(DBCC *db, std::shared_ptr<::RDIS> rdis, QObject *goalsSource)
{
    (void)db;
    (void)rdis;
    (void)goalsSource;
    ++initCount_;
}

ToolWindowMaker &InstalledToolWindows()
{
    static ToolWindowMaker leastForms;
    return installedMaker ? *installedMaker : leastForms;
}

void SetToolWindows(ToolWindowMaker *maker)
{
    installedMaker = maker;
}

QStringList PrinterList::Printers() const
{
    // A PDF file counts as a printer, so the list is only empty when a caller
    // puts in a list of its own.
    QStringList names = QPrinterInfo::availablePrinterNames();
    names << QStringLiteral("PDF");
    return names;
}

bool PrinterList::ChoosePrinter(QPrinter &printer, QWidget *owner)
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

void PrinterList::SetUpPage(QPrinter &printer, QWidget *owner)
{
    QPageSetupDialog dialog(&printer, owner);
    dialog.exec();
}

PrinterList &InstalledPrinterList()
{
    static PrinterList system;
    return installedPrinters ? *installedPrinters : system;
}

void SetPrinterList(PrinterList *list)
{
    installedPrinters = list;
}
