// The report control's own side: its children, the layout in twips with the
// warning strip along the bottom, the deferred-preview timer and the
// design-time DataSource; every command is the report core's.
#include "reports/widgets/CXPrinter.h"

#include "common/widgets/FormsAndBusy.h"
#include "common/widgets/WindowPlacementUi.h"
#include "editor/widgets/CiboluxCC1.h"
#include "editor/widgets/WarningsCtl.h"
#include "reports/LabelStatements.h"
#include "reports/widgets/EditorReportAnswers.h"
#include "reports/widgets/SurfacePreview.h"

#include <QTimer>

#include <algorithm>

namespace {

// Returns the child, so that it can be created and named within the initialiser list.
template <typename T> T *Named(T *child, const char *name)
{
    child->setObjectName(QLatin1String(name));
    return child;
}

} // namespace

// Connects the core to this control as its host and to the preview that shows its surface. The
// preview and the warning strip start hidden; the core shows the preview through ShowSurfaceA(),
// and Layout() decides about the strip.
CXPrinter::CXPrinter(QWidget *parent)
    : UserControl(QStringLiteral("CXPrinter"), parent),
      vsPrinterCtlA_(Named(new SurfacePreview(this), "vsPrinterCtlA")),
      vsPrinterCtlB_(Named(new QWidget(this), "vsPrinterCtlB")),
      warningMsg_(Named(new WarningsCtl(this), "WarningMsg")),
      updateTimer_(Named(new QTimer(this), "UpdateTimer"))
{
    setObjectName(QStringLiteral("CXPrinter"));
    core_.SetHost(this);
    core_.setControlFont(font());
    vsPrinterCtlA_->SetSurface(&core_.vsPrinterCtlA());
    vsPrinterCtlA_->hide();
    vsPrinterCtlB_->hide();
    warningMsg_->hide();
    // Each start gives one timeout at most. The interval below is only a first value, as
    // RestartUpdateTimer() sets its own before starting.
    updateTimer_->setSingleShot(true);
    updateTimer_->setInterval(1000);
    connect(updateTimer_, &QTimer::timeout, this,
            [this] { Guard(QStringLiteral("UpdateTimer_Timer"), [this] { UpdateTimer_Timer(); }); });
    // A change of the strip's height (the list unfolded or folded) lays the control out again.
    connect(warningMsg_, &WarningsCtl::Resized, this,
            [this] { Guard(QStringLiteral("WarningMsg_Resized"), [this] { Layout(); }); });
}

CXPrinter::~CXPrinter()
{
    // The host goes first, so that letting go of the document cannot call back into a control
    // being destroyed. The document follows while answers_, which the core points to, still
    // exists.
    core_.SetHost(nullptr);
    core_.setDoc(nullptr);
}

// ---- The members, each the core's

int32_t CXPrinter::ReportType() const
{
    return core_.ReportType();
}

void CXPrinter::setReportType(int32_t New_ReportType)
{
    core_.setReportType(New_ReportType);
}

bool CXPrinter::IsScreenView() const
{
    return core_.IsScreenView();
}

void CXPrinter::setIsScreenView(bool New_ScreenView)
{
    core_.setIsScreenView(New_ScreenView);
}

int16_t CXPrinter::PageCount() const
{
    return core_.PageCount();
}

int16_t CXPrinter::PreviewPage() const
{
    return core_.PreviewPage();
}

void CXPrinter::setPreviewPage(int16_t New_PreviewPage)
{
    // The program has no design mode, so the page is always set.
    core_.setPreviewPage(New_PreviewPage);
}

void CXPrinter::PrintDoc(QWidget *f, bool IsShowDlg, bool IsRecalcDoc)
{
    core_.PrintDoc(f, IsShowDlg, IsRecalcDoc);
}

void CXPrinter::ShowPrintDlg()
{
    core_.ShowPrintDlg();
}

void CXPrinter::ShowReportDesignerWindow()
{
    core_.ShowReportDesignerWindow();
}

QString CXPrinter::GetPrinterName() const
{
    return core_.GetPrinterName();
}

void CXPrinter::ShowPageSetupDlg()
{
    core_.ShowPageSetupDlg();
}

void CXPrinter::ShowLabelPrintDlg()
{
    core_.ShowLabelPrintDlg();
}

void CXPrinter::PreviewDoc(bool IsRecalcDoc, bool IsImmediate)
{
    core_.PreviewDoc(IsRecalcDoc, IsImmediate);
}

int16_t CXPrinter::CurrentPage() const
{
    return core_.CurrentPage();
}

bool CXPrinter::Preview() const
{
    return core_.Preview();
}

void CXPrinter::setPreview(bool New_Preview)
{
    core_.setPreview(New_Preview);
}

void CXPrinter::setTitle(const QString &title)
{
    core_.setTitle(title);
}

QString CXPrinter::RTFStr(QObject *doc)
{
    (void)doc; // the bound document is the one rendered
    return core_.RTFStr();
}

bool CXPrinter::ShowDesigner() const
{
    return core_.ShowDesigner();
}

void CXPrinter::setShowDesigner(bool value)
{
    core_.setShowDesigner(value);
}

// Binds the core to an editor through an EditorReportAnswers that this control owns; null unbinds.
// Binding the same editor again returns early and keeps the present answers.
void CXPrinter::setDoc(CiboluxCC1 *editor)
{
    if (editor == editor_ && (answers_ || !editor))
        return;
    // The core must let go of the old answers before the assignment to answers_ destroys them.
    core_.setDoc(nullptr);
    editor_ = editor;
    answers_ = editor ? std::make_unique<EditorReportAnswers>(editor) : nullptr;
    core_.setDoc(answers_.get());
}

QString CXPrinter::RegKey() const
{
    return core_.RegKey();
}

void CXPrinter::setRegKey(const QString &value)
{
    core_.setRegKey(value);
}

void CXPrinter::GetNutrientList(std::vector<int32_t> &nl, bool IsAll, bool IsIncludeRDIsAndGoals) const
{
    core_.GetNutrientList(nl, IsAll, IsIncludeRDIsAndGoals);
}

QPicture CXPrinter::Pic() const
{
    return core_.Pic();
}

void CXPrinter::SaveAsHTMLFile(const QString &HTMLFIle)
{
    core_.SaveAsHTMLFile(HTMLFIle);
}

void CXPrinter::SaveAsRTFFile(const QString &RTFFIle)
{
    core_.SaveAsRTFFile(RTFFIle);
}

void CXPrinter::SaveAsEMFFile(const QString &EMFFIle)
{
    core_.SaveAsEMFFile(EMFFIle);
}

void CXPrinter::SaveAsWMFFile(const QString &WMFFIle)
{
    core_.SaveAsWMFFile(WMFFIle);
}

void CXPrinter::SaveAsPDFFile(const QString &PDFFIle)
{
    core_.SaveAsPDFFile(PDFFIle);
}

// ---- Properties

void CXPrinter::setDataSource(const QString &name)
{
    // Only stored here; ReadProperties() and WriteProperties() carry it to and from the property
    // bag.
    dataSource_ = name;
}

void CXPrinter::setWhiteBackground()
{
    // The cast gives both pointers one type, which the braced list needs. Base and Window are both
    // set, because widgets differ in which of the two they paint their ground with.
    for (QWidget *surface : {static_cast<QWidget *>(vsPrinterCtlA_), vsPrinterCtlB_}) {
        QPalette palette = surface->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Window, Qt::white);
        surface->setPalette(palette);
    }
}

void CXPrinter::InitProperties()
{
    setWhiteBackground();
}

void CXPrinter::ReadProperties(const PropertyBag &bag)
{
    setWhiteBackground();
    // The default is the same empty string that WriteProperties() passes, so a bag without the
    // entry reads back as no data source.
    dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), QString()).ToString();
}

void CXPrinter::WriteProperties(PropertyBag &bag)
{
    bag.WriteProperty(QStringLiteral("DataSource"), dataSource_, QString());
}

// ---- Layout

void CXPrinter::Layout()
{
    // Positions are worked out in twips and turned back into pixels for setGeometry(). At 15 twips
    // a pixel, a control 600 pixels high is 9000; a strip of 60 pixels takes 900, so it starts at
    // 8100, which is pixel 540, and the surfaces end there.
    const int px = Win32API::TwipsPerPixelX();
    const int py = Win32API::TwipsPerPixelY();
    const int32_t scaleWidth = width() * px;
    int32_t h = height() * py;
    const bool shown = core_.mIsWarningsShown();
    warningMsg_->setVisible(shown);
    const int32_t stripHeight = warningMsg_->height() * py;
    // In a control lower than the strip, the strip starts at the top and the surfaces are left
    // with no height.
    const int32_t stripTop = std::max(0, h - stripHeight);
    warningMsg_->setGeometry(0, stripTop / py, width(), warningMsg_->height());
    // A hidden strip takes no room, so the surfaces then have the full height.
    if (shown)
        h = stripTop;
    // Both surfaces get the same rectangle.
    for (QWidget *surface : {static_cast<QWidget *>(vsPrinterCtlA_), vsPrinterCtlB_})
        surface->setGeometry(0, 0, scaleWidth / px, h / py);
}

void CXPrinter::UpdateTimer_Timer()
{
    // Stopped before the core is called, not after: if the core asks for another wait through
    // RestartUpdateTimer() meanwhile, a later stop would cancel it.
    updateTimer_->stop();
    core_.UpdateTimer_Timer();
}

// ---- The core's host

void CXPrinter::ShowSurfaceA(bool visible)
{
    vsPrinterCtlA_->setVisible(visible);
}

bool CXPrinter::IsSurfaceAVisible() const
{
    // Its own flag: the main window hides the whole control when the preview ends.
    return !vsPrinterCtlA_->isHidden();
}

// The same layout as after a change of the strip's height, here at the core's request.
void CXPrinter::Resize()
{
    Guard(QStringLiteral("Resize"), [this] { Layout(); });
}

// Hands the label code the control's size in twips as fractions, then announces the change, since
// the text alters what the preview shows.
void CXPrinter::PrintText(const QString &text)
{
    LabelStatements::PrintText(core_, text, double(width()) * Win32API::TwipsPerPixelX(),
                               double(height()) * Win32API::TwipsPerPixelY(), font().pointSizeF());
    RaisePageChanged();
}

// The preview is refreshed first, so that slots called directly by the signal find it already up
// to date.
void CXPrinter::RaisePageChanged()
{
    vsPrinterCtlA_->Refresh();
    emit PageChanged();
}

// Each call begins the wait anew, so a burst of changes ends in one update: with 300 ms, calls at
// 0 and 200 lead to a single timeout at 500.
void CXPrinter::RestartUpdateTimer(int milliseconds)
{
    updateTimer_->stop();
    updateTimer_->setInterval(milliseconds);
    updateTimer_->start();
}

void CXPrinter::SetWarnings(const KeyedCollection<QString> *warnings)
{
    warningMsg_->SetWarnings(warnings);
}

QWidget *CXPrinter::OwnerWindow() const
{
    return window();
}

// repaint() paints at once instead of waiting for the event loop, so the window is up to date even
// if long work follows. A null form is ignored.
void CXPrinter::Repaint(QWidget *form)
{
    if (form)
        form->repaint();
}

void CXPrinter::SetHourglass(QWidget *form, bool busy)
{
    // Without a form, the busy state goes to the window this control is in.
    GlobalX::SetBusy(form ? form : window(), busy);
}
