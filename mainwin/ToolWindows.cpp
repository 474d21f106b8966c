// The least forms of the main window's tool windows and alternative views, and
// the printer list from the system with the PDF target added. The least report
// surface prints and previews one page bearing the title.
#include "mainwin/ToolWindows.h"

#include "common/MessageBoxes.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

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

ReportControl::ReportControl(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
}

ReportControl::~ReportControl() = default;

QPrinter &ReportControl::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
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
    QPrinter &target = printer();
    // With no printer chosen yet there is nothing to print to at once.
    if (isShowDlg || !target.isValid()) {
        QPrintDialog dialog(&target, owner);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    if (!printTo(target))
        GlobalX::ErrorBox(QStringLiteral("Unable to print ") + title_ + QLatin1Char('.'));
}

void ReportControl::ShowPrintDlg()
{
    PrintDoc(window(), true);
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
    QPageSetupDialog dialog(&printer(), window());
    dialog.exec();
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
    // One A4-shaped page in the middle, the title at its head.
    QPainter painter(this);
    const int margin = 16;
    int pageHeight = height() - 2 * margin;
    int pageWidth = pageHeight * 210 / 297;
    if (pageWidth > width() - 2 * margin) {
        pageWidth = width() - 2 * margin;
        pageHeight = pageWidth * 297 / 210;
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

PrinterList &InstalledPrinterList()
{
    static PrinterList system;
    return installedPrinters ? *installedPrinters : system;
}

void SetPrinterList(PrinterList *list)
{
    installedPrinters = list;
}
