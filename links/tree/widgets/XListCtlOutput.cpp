// The tree control's output: the grid's text on the clipboard, the file Save
// writes (a web page, PDF or RTF through the report writers, or a picture of
// the whole grid), and page setup and printing of the grid through the
// printer catalogue.
#include "links/tree/widgets/XListCtl.h"

#include "common/MessageBoxes.h"
#include "common/widgets/FormsAndBusy.h"
#include "links/tree/IngredientTreeOutput.h"
#include "links/tree/widgets/TreeSaveFileDialog.h"
#include "reports/PrinterCatalogue.h"
#include "reports/PrinterDialogs.h"
#include "reports/surface/SurfaceWriters.h"
#include "ui/grid/widgets/GridView.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>

namespace IngredientTree {

namespace {

const QString kTreeNoPrinterMessage = QStringLiteral("No printer is installed.");

// The long-operation mark for a scope.
class TreeBusyMark {
public:
    TreeBusyMark() { GlobalX::SetAppBusy(true, false); }
    ~TreeBusyMark() { GlobalX::SetAppBusy(false, false); }
    TreeBusyMark(const TreeBusyMark &) = delete;
    TreeBusyMark &operator=(const TreeBusyMark &) = delete;
};

} // namespace

void XListCtl::Copy()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(GridText(*grid_->Model()));
}

void XListCtl::Save()
{
    TreeSaveFileDialog dialog;
    dialog.DialogTitle = kSaveTitle;
    dialog.FileName = DocumentName();
    dialog.Flags = TreeSaveFileDialog::HideReadOnly;
    dialog.Filter = kSaveFilter;
    dialog.ShowSave(window());
    const QString path = dialog.FileName;
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)) {
        GlobalX::ErrorBox(kExistingFileMessage);
        return;
    }
    const SaveFormat format = SaveFormatOf(path);
    if (format == SaveFormat::Refused) {
        GlobalX::ErrorBox(kRefusedFileKindMessage);
        return;
    }
    TreeBusyMark busy;
    QString failure;
    bool written = false;
    if (format == SaveFormat::Picture) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        written = GridPicture().save(&buffer, "PNG") && ReportSurface::ReplaceFile(path, bytes, &failure);
    } else {
        written = WriteGridFile(*grid_->Model(), path, format, DocumentName(), &failure);
    }
    if (!written)
        GlobalX::ErrorBox(QStringLiteral("Unable to create file: ") + failure);
}

// The whole grid as it is drawn, every shown row and column, on a white ground.
QImage XListCtl::GridPicture() const
{
    GridView view;
    view.SetGridModel(grid_->Model());
    view.setFont(grid_->font());
    view.SetBorderStyle(0);
    view.SetAppearance(0);
    view.SetGridLines(grid_->GridLines());
    view.SetGridLinesFixed(grid_->GridLinesFixed());
    view.SetHighLight(0);
    view.SetFocusRect(0);
    view.SetScrollBars(0);
    const GridModel &model = *grid_->Model();
    int width = 0;
    for (int32_t c = 0; c < model.Cols(); ++c)
        if (model.IsColVisible(c))
            width += view.ColWidthPixels(c);
    int height = 0;
    for (int32_t r = 0; r < model.Rows(); ++r)
        if (model.IsRowShown(r))
            height += view.RowHeightPixels(r);
    view.resize(std::max(1, width), std::max(1, height));
    view.ApplyPendingResize();
    QImage picture(view.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    view.render(&picture);
    return picture;
}

bool XListCtl::EnsurePrinter()
{
    if (printer_)
        return true;
    PrinterCatalogue &catalogue = InstalledPrinterCatalogue();
    printerName_ = catalogue.DefaultPrinterName();
    printer_ = catalogue.NewPrinter(printerName_);
    if (!printer_ && catalogue.Contains(PrinterCatalogue::PdfPrinterName)) {
        printerName_ = PrinterCatalogue::PdfPrinterName;
        printer_ = catalogue.NewPrinter(printerName_);
    }
    return printer_ != nullptr;
}

void XListCtl::PageSetup()
{
    if (InstalledPrinterCatalogue().PrinterNames().isEmpty() || !EnsurePrinter()) {
        GlobalX::InformationBox(kTreeNoPrinterMessage);
        return;
    }
    InstalledPrinterCatalogue().ShowPageSetupDialog(*printer_, window());
}

void XListCtl::PrintDetails()
{
    // Nothing can be printed without a printer to print on; say so rather than fail.
    if (!EnsurePrinter()) {
        GlobalX::InformationBox(kTreeNoPrinterMessage);
        return;
    }
    PrinterCatalogue &catalogue = InstalledPrinterCatalogue();
    if (!catalogue.ShowPrinterDialog(*printer_, window()))
        return;
    // The catalogue's PDF entry writes a file the user names.
    const bool toFile = printerName_ == PrinterCatalogue::PdfPrinterName;
    if (toFile && printer_->outputFileName().isEmpty()) {
        const QString path = InstalledPrinterDialogs().AskPDFFileName(DocumentName(), window());
        if (path.isEmpty())
            return;
        printer_->setOutputFileName(path);
    }
    // The page as the page setup left it.
    QPageLayout layout = printer_->pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF margins = layout.margins();
    const int orientation = layout.orientation() == QPageLayout::Landscape ? 1 : 0;
    QPrinter &printer = *printer_;
    const bool printed = grid_->PrintGridThrough(
        printer, DocumentName(), orientation, margins.left() * 20, margins.top() * 20, margins.right() * 20,
        margins.bottom() * 20, [&catalogue, &printer](int pageCount, const GridView::PagePainter &paintPage) {
            return catalogue.PrintPages(printer, pageCount, paintPage);
        });
    // A PDF file is asked for each time.
    if (toFile)
        printer_->setOutputFileName(QString());
    if (!printed)
        GlobalX::ErrorBox(QStringLiteral("Unable to print the tree."));
}

} // namespace IngredientTree
