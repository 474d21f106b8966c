// The report viewer's window side: the toolbar and its images, the two
// renderers laid under it, the view mode kept in the user's settings, and the
// commands, each handing the work to a renderer or to the publishing helper.
#include "reports/widgets/CXReportsCtl.h"

#include "reports/PrinterCatalogue.h"
#include "reports/ReportPublishing.h"
#include "reports/ReportViewerRules.h"
#include "reports/surface/OfficeWriters.h"
#include "reports/surface/PrintSurface.h"
#include "reports/widgets/CXPrinter.h"
#include "reports/widgets/SurfacePreview.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/WER.h"
#include "document/DocumentClass.h"
#include "editor/widgets/CiboluxCC1.h"
#include "labels/LabelSpec.h"
#include "ui/support/widgets/ToolBarImageLists.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <QToolBar>

namespace {

namespace Rules = ReportViewerRules;

// The page picture as an image at the screen's 96 dots an inch (15 twips a dot).
QImage PictureImage(const QPicture &picture)
{
    // The picture's coordinates are twips and its bounding box need not start at 0,0, so the box
    // serves for both the size of the image and the shift of the drawing. An empty picture gives a
    // null image, which CopyReportToClipboard tests for.
    const QRect bounds = picture.boundingRect();
    if (picture.isNull() || bounds.isEmpty())
        return QImage();
    constexpr double kTwipsPerDot = 15.0;
    // Rounding up keeps a partly covered last dot: a box of 12240 by 15840 twips gives 816 by 1056
    // dots, and one 100 twips wide gives 7 dots rather than 6.
    QImage image(qMax(1, qCeil(bounds.width() / kTwipsPerDot)), qMax(1, qCeil(bounds.height() / kTwipsPerDot)),
                 QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the page picture need not paint its whole
    // background.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The scale is set before the shift, so the shift is in twips: a box starting at 150,300 is
    // moved by -150,-300 twips, which is 10 and 20 dots, and its corner lands on dot 0,0.
    painter.scale(1 / kTwipsPerDot, 1 / kTwipsPerDot);
    painter.translate(-bounds.topLeft());
    painter.drawPicture(0, 0, picture);
    // The painter has to let go of the image before the image is handed back.
    painter.end();
    return image;
}

} // namespace

CXReportsCtl::CXReportsCtl(QWidget *parent)
    : UserControl(QStringLiteral("CXReportsCtl"), parent), toolbar_(new QToolBar(this)),
      printRenderer_(new CXPrinter(this)), screenRenderer_(new CXPrinter(this))
{
    setObjectName(QStringLiteral("CXReportsCtl"));
    printRenderer_->setObjectName(QStringLiteral("CXPrinterPrint"));
    screenRenderer_->setObjectName(QStringLiteral("CXPrinterScreen"));
    // Until the first Refresh2 picks a renderer by the view, only the screen renderer can show,
    // and NeededSize measures that one.
    printRenderer_->hide();

    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const Rules::ToolbarButton &b : Rules::ToolbarButtons()) {
        auto *button = new QAction(toolbar_);
        if (b.kind == Rules::ToolbarButton::Kind::Separator) {
            button->setSeparator(true);
            button->setProperty("Style", 3);
        } else {
            button->setObjectName(b.key);
            button->setProperty("Key", b.key);
            const bool check = b.kind == Rules::ToolbarButton::Kind::Check;
            button->setProperty("Style", check ? 1 : 0);
            button->setCheckable(check);
            button->setText(b.toolTip);
            button->setToolTip(b.toolTip);
            button->setEnabled(b.available);
            // The signal is triggered, not toggled: setChecked in loadViewMode does not raise it,
            // so loading the setting neither writes it back nor redraws. A check button has
            // already flipped when it arrives. The key is captured by copy because b ends with its
            // turn of the loop.
            connect(button, &QAction::triggered, this, [this, key = b.key] {
                Guard(QStringLiteral("Toolbar_ButtonClick"), [this, &key] { Toolbar_ButtonClick(key); });
            });
        }
        toolbar_->addAction(button);
    }
    // Until the settings are read the viewer is in the screen view, as a user
    // who never chose starts.
    ToolbarButton(QStringLiteral("ScreenView"))->setChecked(true);
    // This needs the buttons in place, since it sets the check of "ScreenView" through
    // ToolbarButton without testing for null.
    loadViewMode();
    // Both previews report their changes, and only those of the renderer in view are passed on.
    // isVisibleTo(this) asks whether the renderer would show once this control does, so it also
    // answers rightly while the control itself is hidden.
    for (CXPrinter *renderer : {screenRenderer_, printRenderer_})
        connect(renderer->vsPrinterCtlA(), &SurfacePreview::previewChanged, this, [this, renderer] {
            if (renderer->isVisibleTo(this))
                emit PagesShown();
        });
}

CXReportsCtl::~CXReportsCtl() = default;

// Searches the toolbar's actions for the "Key" property set in the constructor. The match is
// exact, case included, and separators carry no key. IsScreenView and loadViewMode use the result
// for "ScreenView" unchecked, so the button table has to keep that key.
QAction *CXReportsCtl::ToolbarButton(const QString &key) const
{
    for (QAction *button : toolbar_->actions()) {
        if (!button->isSeparator() && button->property("Key").toString() == key)
            return button;
    }
    return nullptr;
}

// The check of the button is the one record of the current view: loadViewMode sets it from the
// user's setting and ScreenView_Click writes it back.
bool CXReportsCtl::IsScreenView() const
{
    return Rules::IsScreenViewValue(ToolbarButton(QStringLiteral("ScreenView"))->isChecked() ? 1 : 0);
}

// ---- Loading and showing

void CXReportsCtl::loadViewMode()
{
    showReportTabs_ = false;
    try {
        // A setting never written reads as True, the screen view.
        const bool screen = Win32API::ReadSettingBool(Rules::kViewSection, Rules::kViewSetting, true);
        ToolbarButton(QStringLiteral("ScreenView"))->setChecked(Rules::ButtonValue(screen) == 1);
    } catch (...) {
        // An unreadable store leaves the view the button shows.
    }
    // Each renderer keeps its mode for good. Changing the view changes which one is shown, not how
    // either one renders.
    screenRenderer_->setIsScreenView(true);
    printRenderer_->setIsScreenView(false);
    screenRenderer_->setRegKey(Rules::kRegKey);
    printRenderer_->setRegKey(Rules::kRegKey);
}

void CXReportsCtl::InitProperties()
{
    loadViewMode();
}

void CXReportsCtl::ReadProperties(const PropertyBag &)
{
    // The bag is not read, because the view belongs to the user's settings and not to the form's
    // stored properties.
    loadViewMode();
}

void CXReportsCtl::showEvent(QShowEvent *event)
{
    UserControl::showEvent(event);
    // The images are loaded on the first show only; later shows find the pointer set and leave.
    if (toolbarImages_)
        return;
    Guard(QStringLiteral("UserControl_Show"), [this] {
        toolbarImages_ = std::make_unique<ToolBarImageLists>();
        toolbarImages_->Init(toolbar_, 24, false);
        toolbar_->update();
        // The toolbar's height can change with its images, and the renderers' rectangle is worked
        // out from that height.
        Layout();
    });
}

void CXReportsCtl::Layout()
{
    showReportTabs_ = false;
    const int toolbarHeight = toolbar_->sizeHint().height();
    toolbar_->setGeometry(0, 0, width(), toolbarHeight);
    const Rules::Box box = Rules::RenderersBox(width(), height(), toolbarHeight);
    const QRect area(box.left, box.top, box.width, box.height);
    screenRenderer_->setGeometry(area);
    // The hidden renderer is laid out as well, so showCurrentRenderer can switch between the two
    // without a new layout.
    printRenderer_->setGeometry(screenRenderer_->geometry());
}

// ---- The label window's members

void CXReportsCtl::SetDoc(CiboluxCC1 *editor)
{
    // The pointer is guarded and turns null when the editor is destroyed, so later commands test
    // it instead of relying on another SetDoc.
    editor_ = editor;
    printRenderer_->setDoc(editor);
    screenRenderer_->setDoc(editor);
}

bool CXReportsCtl::ShowDesigner() const
{
    // The setter gives both renderers the same value, so one of them answers for both.
    return screenRenderer_->ShowDesigner();
}

void CXReportsCtl::setShowDesigner(bool value)
{
    screenRenderer_->setShowDesigner(value);
    printRenderer_->setShowDesigner(value);
}

void CXReportsCtl::setShowReportTabs(bool value)
{
    showReportTabs_ = value;
    Guard(QStringLiteral("UserControl_Resize"), [this] { Layout(); });
}

void CXReportsCtl::setReportType(int32_t value)
{
    screenRenderer_->setReportType(value);
    printRenderer_->setReportType(value);
}

void CXReportsCtl::Refresh2()
{
    if (!editor_) {
        screenRenderer_->setTitle(QString());
        printRenderer_->setTitle(QString());
    } else {
        // Only the renderer in view is redrawn. The other keeps its older pages until the view
        // changes, which comes through here again.
        CXPrinter *renderer = IsScreenView() ? screenRenderer_ : printRenderer_;
        renderer->setTitle(editor_->DocName());
        // Not immediate: with a document bound the drawing waits for the renderer's timer, so
        // several calls in a row end in one rendering. The pages are therefore not yet new when
        // this method returns.
        renderer->PreviewDoc(false);
    }
    showCurrentRenderer();
}

QSize CXReportsCtl::NeededSize() const
{
    const CXPrinter *renderer = screenRenderer_->isVisibleTo(this) ? screenRenderer_ : printRenderer_;
    const SurfacePreview *preview = renderer->vsPrinterCtlA();
    const QSize pages = preview->ShownPagesSize();
    if (pages.isEmpty())
        return {};
    // What the control puts round the preview (its toolbar) stays as it is.
    return pages + (size() - preview->size());
}

void CXReportsCtl::showCurrentRenderer()
{
    const bool screen = Rules::VisibleRenderer(IsScreenView()) == Rules::Renderer::Screen;
    screenRenderer_->setVisible(screen);
    printRenderer_->setVisible(!screen);
}

// ---- The toolbar

void CXReportsCtl::Toolbar_ButtonClick(const QString &key)
{
    // The keys are those of the button table; one not listed here does nothing.
    if (key == QLatin1String("Print"))
        Print_Click();
    else if (key == QLatin1String("Setup"))
        Setup_Click();
    else if (key == QLatin1String("Copy"))
        CopyReportToClipboard();
    else if (key == QLatin1String("Edit"))
        PasteReportIntoWord();
    else if (key == QLatin1String("Excel"))
        ExportReportToExcel();
    else if (key == QLatin1String("ScreenView"))
        ScreenView_Click();
}

void CXReportsCtl::ScreenView_Click()
{
    // The button has already flipped, so this stores the view just chosen, and Refresh2 then draws
    // and shows it.
    Win32API::WriteSettingBool(Rules::kViewSection, Rules::kViewSetting, IsScreenView());
    Refresh2();
}

void CXReportsCtl::Setup_Click()
{
    if (InstalledPrinterCatalogue().PrinterNames().isEmpty()) {
        GlobalX::InformationBox(QStringLiteral("No printer is installed."));
        return;
    }
    printRenderer_->ShowPageSetupDlg();
    Refresh2();
}

void CXReportsCtl::Print_Click()
{
    // Printing goes through the print renderer whichever view is shown. False asks for the small
    // printer-and-copies dialog, owned by this control's window.
    printRenderer_->PrintDoc(window(), false);
}

void CXReportsCtl::CopyReportToClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Cleared first, so a copy that fails further on does not leave older contents to be pasted as
    // if they were the label.
    clipboard->clear();
    WER::ReportAssert(editor_ != nullptr, QStringLiteral("CXR9884958"));
    const QString rtf = printRenderer_->RTFStr(editor_);
    const auto rtfData = [&rtf] {
        auto *data = new QMimeData;
        data->setData(QStringLiteral("text/rtf"), rtf.toUtf8());
        // A plain-text paste receives the RTF source, as the main window's copy gives it.
        data->setText(rtf);
        return data;
    };
    // The RTF is put on the clipboard before the image is tried, so it stays there when no image
    // can be made.
    clipboard->setMimeData(rtfData());
    if (editor_)
        screenRenderer_->setTitle(editor_->DocName());
    // Immediate, because Pic is read on the next line and a deferred preview would still give the
    // earlier page.
    screenRenderer_->PreviewDoc(false, true);
    const QImage image = PictureImage(screenRenderer_->Pic());
    if (image.isNull()) {
        GlobalX::ErrorBox(QStringLiteral("Unable to copy image data to clipboard (E23131)."));
        return;
    }
    // The clipboard owns the first data object and replaces its contents as a whole, so a new
    // object is filled with the RTF again beside the image.
    QMimeData *both = rtfData();
    both->setImageData(image);
    clipboard->setMimeData(both);
}

void CXReportsCtl::PasteReportIntoWord()
{
    // The clipboard is filled as well as the file, so the label can also be pasted by hand; the
    // .docx itself is written from the rendering made in publish.
    CopyReportToClipboard();
    publish(false);
}

void CXReportsCtl::ExportReportToExcel()
{
    publish(true);
}

void CXReportsCtl::publish(bool toExcel)
{
    // As the copy: publishing needs the bound document.
    WER::ReportAssert(editor_ != nullptr, QStringLiteral("CXR9884959"));
    if (!editor_)
        return;
    // The print renderer draws the label again, so the file holds what prints
    // even when the copy before it could not draw.
    printRenderer_->Core().BuildReport(true, QString(), false, QString(), 0);
    // The blocks are copied out of the surface, and the writer called below works from this copy.
    const std::vector<ReportSurface::FlowBlock> flow = printRenderer_->Core().vsPrinterCtlA().Flow();
    const QString name = editor_->DocName();
    const ReportSurface::FontSpec font = labelFont();
    const ReportPublishing::Result result =
        ReportPublishing::WriteAndOpen([&](const QString &folder, QString *description, int32_t *number) {
            Docx::FileFailure failure;
            const QString path = toExcel ? ReportSurface::WriteNewXLSXFile(folder, name, flow, font, &failure)
                                         : ReportSurface::WriteNewDOCXFile(folder, name, flow, font, &failure);
            *description = failure.description;
            *number = failure.number;
            return path;
        });
    // Only a file that could not be written is reported here, with the description and number the
    // writer left in failure.
    if (result.outcome == ReportPublishing::Outcome::NotWritten)
        GlobalX::ErrorBox(Rules::CopyDataFailureMessage(result.description, result.number));
}

ReportSurface::FontSpec CXReportsCtl::labelFont() const
{
    // The label's own font, as the rendering takes it from the label options;
    // a document outside a database has none and keeps the report's.
    ReportSurface::FontSpec font;
    const std::shared_ptr<DocumentClass> document = editor_ ? editor_->DocC() : nullptr;
    if (!document || !document->db2())
        return font;
    try {
        LabelSpec spec;
        spec.setDoc(document);
        font.name = spec.FontNAme();
        font.size = spec.FontSize();
        font.bold = spec.FontBold();
        font.italic = spec.FontItalic();
    } catch (const CxError &) {
        // The rendering has already said why the options cannot be read.
    }
    // After a failure part way, the fields already read keep the label's values and the rest keep
    // the defaults: if the size cannot be read, the name is still the label's.
    return font;
}
