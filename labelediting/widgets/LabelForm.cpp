// The label window: placement under "LabelWindow" (the first look, with none
// stored, as large as the label needs), the pane width under "LabelForm" read
// at every layout, the caption kept through case-only renames, F7 and Escape
// handled only while the window itself has the focus, and a write the pane
// still holds back made before the window is left.
#include "labelediting/widgets/LabelForm.h"

#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "editor/widgets/CiboluxCC1.h"
#include "labelediting/LabelWindowLayout.h"
#include "labelediting/widgets/EditLabelsUserControl.h"
#include "reports/widgets/CXReportsCtl.h"
#include "ui/controls/HResizer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

const QString kWindowSection = QString::fromLatin1(LabelWindowLayout::WindowSection);
const QString kFormSection = QString::fromLatin1(LabelWindowLayout::FormSection);
const QString kLeftPaneWidth = QString::fromLatin1(LabelWindowLayout::LeftPaneWidthName);

bool isPlain(const QKeyEvent *key)
{
    return (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

// The windows holding an editor "Doc" (the main windows) in the order the label
// window first met them, its owner first; the first one still open is the
// program's first.
QList<QPointer<QWidget>> &mainWindowsSeen()
{
    static QList<QPointer<QWidget>> seen;
    return seen;
}

// The window's own editor "Doc", not one nested in another editor's pane.
CiboluxCC1 *editorOf(QWidget *window)
{
    if (!window)
        return nullptr;
    for (CiboluxCC1 *editor : window->findChildren<CiboluxCC1 *>(QStringLiteral("Doc"))) {
        QWidget *up = editor->parentWidget();
        while (up && up != window && !qobject_cast<CiboluxCC1 *>(up))
            up = up->parentWidget();
        if (up == window)
            return editor;
    }
    return nullptr;
}

// Stored beside the placement: the size stored is the one the program fitted
// to the label, not one the user gave the window.
const QString kFittedToLabel = QStringLiteral("FittedToLabel");

// A placement the window was closed at: its size as stored, both numbers.
bool hasStoredPlacement()
{
    for (const char *name : {"Width", "Height"}) {
        bool number = false;
        Win32API::ReadSetting(kWindowSection, QString::fromLatin1(name), Variant(QString()), Win32API::SettingType::Text)
            .toLong(&number);
        if (!number)
            return false;
    }
    return true;
}

// A placement the user chose; an older one, stored without the mark, counts as his.
bool hasUsersPlacement()
{
    return hasStoredPlacement() && !Win32API::ReadSettingBool(kWindowSection, kFittedToLabel, false);
}

} // namespace

LabelForm::LabelForm(QWidget *owner) : ToolWindow(QStringLiteral("LabelForm"), owner)
{
    if (owner && editorOf(owner->window()))
        mainWindowsSeen().append(owner->window());
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFocusPolicy(Qt::StrongFocus);
    editLabels_ = new EditLabelsUserControl(this);
    editLabels_->LoadProperties(PropertyBag());
    resizer_ = new ::HResizer(this);
    resizer_->setObjectName(QStringLiteral("HResizer"));
    resizer_->LoadProperties(PropertyBag());
    report_ = new CXReportsCtl(this);
    report_->setObjectName(QStringLiteral("CXReport"));
    report_->LoadProperties(PropertyBag());
    connect(resizer_, &DraggedResizer::Moved, this,
            [this] { run(QStringLiteral("HResizer_Moved"), [this] { HResizer_Moved(); }); });
    connect(report_, &CXReportsCtl::PagesShown, this,
            [this] { run(QStringLiteral("CXReport_PagesShown"), [this] { FitToLabel(); }); });
    run(QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

LabelForm::~LabelForm() = default;

void LabelForm::run(const QString &procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, QStringLiteral("LabelForm"), procedure, body);
}

CiboluxCC1 *LabelForm::MainEditor()
{
    QList<QPointer<QWidget>> &seen = mainWindowsSeen();
    seen.removeAll(QPointer<QWidget>());
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (editorOf(widget) && !seen.contains(widget))
            seen.append(widget);
    for (const QPointer<QWidget> &window : seen)
        if (CiboluxCC1 *editor = editorOf(window))
            return editor;
    return nullptr;
}

void LabelForm::Form_Load()
{
    GlobalX::PrepareDialog(this);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
    const TwipsRect first = LabelWindowLayout::DefaultPlacement(pixels.width() * Win32API::TwipsPerPixelX(),
                                                                pixels.height() * Win32API::TwipsPerPixelY());
    fitsItsLabel_ = !hasUsersPlacement();
    Win32API::RestoreWindowPlacement(this, kWindowSection, true, first.left, first.top, first.width, first.height, true);
    CiboluxCC1 *editor = MainEditor();
    report_->setShowDesigner(true);
    report_->setShowReportTabs(true);
    report_->setReportType(1);
    report_->SetDoc(editor);
    editLabels_->Init(false, editor);
    // The first placement is lower than the General page: the window keeps the
    // height at which none of its boxes is hidden, with the pane's margins.
    setMinimumHeight(editLabels_->NeededHeight() + (40 + Win32API::TwipsPerPixelY() - 1) / Win32API::TwipsPerPixelY());
    ArrangePanes();
}

void LabelForm::Refresh2()
{
    run(QStringLiteral("Refresh2"), [this] {
        CiboluxCC1 *editor = MainEditor();
        const QString caption = LabelWindowLayout::Caption(editor ? editor->DocName() : QString());
        if (LabelWindowLayout::TakesCaption(windowTitle(), caption))
            setWindowTitle(caption);
        report_->SetDoc(editor);
        report_->Refresh2();
    });
}

void LabelForm::DisableUI() { GlobalX::DisableControlAndChildren(this); }

void LabelForm::ArrangePanes()
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    // The bar takes its height first: its own layout fixes its thickness,
    // which places the preview.
    resizer_->resize(resizer_->width(), height());
    LabelWindowLayout::Input in;
    in.scaleWidth = width() * tx;
    in.scaleHeight = height() * ty;
    in.storedPaneWidth = Win32API::ReadSettingLong(kFormSection, kLeftPaneWidth, LabelWindowLayout::DefaultLeftPaneWidth);
    in.splitterWidth = resizer_->Width();
    const LabelWindowLayout::Layout out = LabelWindowLayout::ArrangePanes(in);
    resizer_->SetLeft(out.splitter.left);
    resizer_->SetTop(out.splitter.top);
    editLabels_->setGeometry(
        GlobalX::TwipsRectInPixels(this, QRect(out.pane.left, out.pane.top, out.pane.width, out.pane.height)));
    report_->setGeometry(GlobalX::TwipsRectInPixels(
        this, QRect(out.preview.left, out.preview.top, out.preview.width, out.preview.height)));
}

// The default size is smaller than most labels: the panel's title and its
// columns would be cut. While its size is the program's own, the window grows to
// show the pane, the bar and the whole label each time the preview draws it
// larger (at its first look, or once an option widens it), as far as the screen
// has room, and is moved left or up as far as the screen asks. It never becomes
// smaller by itself. Once the user gives it a size (or with a placement of his
// stored) it keeps that size and place, and the preview shows the label whole
// where it has room, else from its top left corner with scroll bars.
void LabelForm::FitToLabel()
{
    if (!fitsItsLabel_ || !isVisible())
        return;
    if (fittedSize_.isValid() && size() != fittedSize_) {
        fitsItsLabel_ = false;
        return;
    }
    const QSize label = report_->NeededSize();
    if (label.isEmpty())
        return;
    // The pane and the bar keep their room beside the preview.
    QSize wanted = (label + size() - report_->size()).expandedTo(size());
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize frame = frameGeometry().size() - size();
    QRect room = shown ? shown->availableGeometry() : QRect();
    if (room.isValid())
        wanted = wanted.boundedTo(room.size() - frame);
    resize(wanted);
    fittedSize_ = size();
    if (!room.isValid())
        return;
    const QRect outer(frameGeometry().topLeft(), size() + frame);
    QPoint place = outer.topLeft();
    if (outer.right() > room.right())
        place.setX(std::max(room.left(), room.right() - outer.width() + 1));
    if (outer.bottom() > room.bottom())
        place.setY(std::max(room.top(), room.bottom() - outer.height() + 1));
    if (place != outer.topLeft())
        move(place);
}

void LabelForm::HResizer_Moved()
{
    Win32API::WriteSetting(kFormSection, kLeftPaneWidth, Variant(LabelWindowLayout::StoredPaneWidth(resizer_->Left())));
    ArrangePanes();
}

void LabelForm::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    run(QStringLiteral("Form_Resize"), [this] { ArrangePanes(); });
}

// A hidden bar learns its thickness only once shown, so the first showing lays
// the panes out again.
void LabelForm::showEvent(QShowEvent *event)
{
    ToolWindow::showEvent(event);
    run(QStringLiteral("Form_Resize"), [this] {
        ArrangePanes();
        FitToLabel();
    });
}

void LabelForm::changeEvent(QEvent *event)
{
    ToolWindow::changeEvent(event);
    // What the user typed in the last 300 ms reaches the document before any
    // other window can act on it (open another document, save, close).
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        editLabels_->FlushPendingWrite();
}

void LabelForm::closeEvent(QCloseEvent *event)
{
    if (unloaded_) {
        event->accept();
        return;
    }
    unloaded_ = true;
    editLabels_->FlushPendingWrite();
    run(QStringLiteral("Form_Unload"), [this] {
        Win32API::SaveWindowPlacement(this, kWindowSection);
        // The next opening may grow a size that is still the program's.
        Win32API::WriteSetting(kWindowSection, kFittedToLabel,
                               Variant(fitsItsLabel_ && (!fittedSize_.isValid() || size() == fittedSize_)));
    });
    ToolWindow::closeEvent(event);
}

// The keys are the window's own only while the window itself has the focus: a
// key a child leaves unused reaches keyPressEvent too, and is ignored then.
bool LabelForm::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_F7 && isPlain(key)) || key->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return ToolWindow::event(event);
}

void LabelForm::keyPressEvent(QKeyEvent *event)
{
    if (QApplication::focusWidget() == this || focusWidget() == nullptr || focusWidget() == this) {
        if (event->key() == Qt::Key_F7 && isPlain(event)) {
            run(QStringLiteral("Form_KeyDown"), [this] { close(); });
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            run(QStringLiteral("Form_KeyPress"), [this] { close(); });
            return;
        }
    }
    event->ignore();
}
