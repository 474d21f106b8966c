// The graphs window: its place under "Graphs\Window", the tab set filled for the
// document type with the chosen key kept, the tab the user clicks stored as
// "CurrentTabKey", and F7 and Esc seen before any control gets them.
#include "analysis/graphs/widgets/GraphForm.h"

#include "analysis/graphs/GraphModes.h"
#include "analysis/graphs/widgets/CXGraph.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "document/DocumentClass.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTabBar>

namespace {

const QString kGraphsSection = QString::fromLatin1(GraphWindowLayout::WindowSection);

// The size covers the whole primary screen, task bar included, because geometry() is used rather
// than the available area. Without a screen it falls back to 1024 by 768. At 15 twips a pixel, a
// width of 1920 gives 28800.
GraphWindowLayout::Screen graphsScreenTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
    return {pixels.width() * Win32API::TwipsPerPixelX(), pixels.height() * Win32API::TwipsPerPixelY()};
}

// F7 counts only without Shift, Ctrl or Alt, while Esc counts with any modifiers: Shift+F7 is left
// to others, Shift+Esc closes.
bool isClosingKey(const QKeyEvent *key)
{
    const bool plain = (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    return (key->key() == Qt::Key_F7 && plain) || key->key() == Qt::Key_Escape;
}

} // namespace

// No tab is added during construction; the tabs and the plot come with the first Refresh2.
GraphForm::GraphForm(QObject *documentEditor, QWidget *owner)
    : ToolWindow(QStringLiteral("GraphForm"), owner), editor_(documentEditor)
{
    setWindowTitle(QStringLiteral("Graphs"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Shown again when the main window comes back, it leaves the focus where it
    // is; opening it from View > Graphs activates it on purpose.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 9060, 5565)).size());

    tabStrip_ = new QTabBar(this);
    tabStrip_->setObjectName(QStringLiteral("TabStrip"));
    tabStrip_->setExpanding(false);
    tabStrip_->setDrawBase(true);
    graph_ = new CXGraph(this);
    // currentChanged also fires when code adds, removes or selects tabs, so refilling_ keeps those
    // changes from being handled as a user's click.
    connect(tabStrip_, &QTabBar::currentChanged, this, [this](int) {
        if (!refilling_)
            run(QStringLiteral("TabStrip_Click"), [this] { TabStrip_Click(); });
    });
    // Must follow the creation of the children. childEvent sees each direct child as it is
    // parented, before that child has built its own; this walk reaches those inner widgets too.
    // Installing the same filter twice is harmless, since Qt keeps one entry per filter object.
    watch(this);
    run(QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

GraphForm::~GraphForm() = default;

void GraphForm::run(const QString &procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, QStringLiteral("GraphForm"), procedure, body);
}

void GraphForm::Form_Load()
{
    GlobalX::PrepareDialog(this);
    const GraphWindowLayout::Screen screen = graphsScreenTwips();
    const TwipsRect first = GraphWindowLayout::DefaultPlacement(screen);
    Win32API::RestoreWindowPlacement(this, kGraphsSection, true, first.left, first.top, first.width, first.height, true);
    while (tabStrip_->count() > 0)
        tabStrip_->removeTab(0);
    // Qt holds back the resize event of a hidden widget until it is shown, so the children are
    // placed here explicitly.
    Layout();
}

// Asks the editor for its document by method name, so the editor's class need not be known here.
// Type 2 is the answer for a null editor, a failed call and a null document alike.
int GraphForm::DocumentType(QObject *documentEditor)
{
    if (!documentEditor)
        return 2;
    std::shared_ptr<DocumentClass> doc;
    if (!QMetaObject::invokeMethod(documentEditor, "DocC", Qt::DirectConnection,
                                   Q_RETURN_ARG(std::shared_ptr<DocumentClass>, doc)) ||
        !doc)
        return 2;
    return doc->doctype();
}

// The order matters: the tabs decide the selected key, the key sets the mode, and Plot draws in
// the mode then current.
void GraphForm::Refresh2()
{
    FillTabs(DocumentType(editor_.data()));
    graph_->SetGraphMode(SelectedKey());
    graph_->Plot(editor_.data());
}

QString GraphForm::SelectedKey() const
{
    const int index = tabStrip_->currentIndex();
    return index < 0 ? QString() : tabStrip_->tabData(index).toString();
}

void GraphForm::FillTabs(int docType)
{
    GraphWindowLayout::TabState current;
    for (int i = 0; i < tabStrip_->count(); ++i)
        current.tabs.push_back({tabStrip_->tabData(i).toString(), tabStrip_->tabText(i)});
    current.selected = tabStrip_->currentIndex();
    const QString stored =
        Win32API::ReadSetting(kGraphsSection, QString::fromLatin1(GraphWindowLayout::CurrentTabKey), Variant(QString()), 8);
    bool rebuilt = false;
    const GraphWindowLayout::TabState next = GraphWindowLayout::FillTabs(current, docType, stored, &rebuilt);
    // The first addTab makes its tab current and signals before setTabData has run. Unguarded,
    // that would run TabStrip_Click with an empty key and store it as the user's choice.
    refilling_ = true;
    if (rebuilt) {
        while (tabStrip_->count() > 0)
            tabStrip_->removeTab(0);
        for (const GraphModes::Tab &tab : next.tabs)
            tabStrip_->setTabData(tabStrip_->addTab(tab.caption), tab.key);
    }
    // An index outside the tabs leaves the selection as Qt has it, which after a rebuild is the
    // first tab.
    if (next.selected >= 0 && next.selected < tabStrip_->count())
        tabStrip_->setCurrentIndex(next.selected);
    refilling_ = false;
}

void GraphForm::TabStrip_Click()
{
    const QString key = SelectedKey();
    graph_->SetGraphMode(key);
    // Stored before Refresh2, because FillTabs reads this setting back when it works out the
    // selection.
    Win32API::WriteSetting(kGraphsSection, QString::fromLatin1(GraphWindowLayout::CurrentTabKey), Variant(key));
    Refresh2();
}

void GraphForm::DisableUI() { GlobalX::DisableControlAndChildren(this); }

void GraphForm::Layout()
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    const TwipsRect strip = GraphWindowLayout::TabStrip(width() * tx, height() * ty);
    const QRect area = GlobalX::TwipsRectInPixels(this, QRect(strip.left, strip.top, strip.width, strip.height));
    // The tabs never get more than the area's height: with 20 pixels and a hint of 24 they take
    // 20, and the graph gets 0.
    const int tabs = std::min(area.height(), tabStrip_->sizeHint().height());
    tabStrip_->setGeometry(area.x(), area.y(), area.width(), tabs);
    // The graph fills the strip's client area, under the tabs.
    graph_->setGeometry(area.x(), area.y() + tabs, area.width(), std::max(0, area.height() - tabs));
}

void GraphForm::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    run(QStringLiteral("Form_Resize"), [this] { Layout(); });
}

void GraphForm::PlaceWindow()
{
    const TwipsRect p = GraphWindowLayout::RestoreSmallPlacement(graphsScreenTwips());
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    // move() places the outer frame but resize() sets the inside, so the frame's share is taken
    // off: a 600 pixel width with 16 of frame becomes 584. Until the window has a frame the
    // difference is zero.
    const QSize frame = frameGeometry().size() - size();
    move(p.left / tx, p.top / ty);
    resize(QSize(p.width / tx, p.height / ty) - frame);
}

void GraphForm::closeEvent(QCloseEvent *event)
{
    // Closing by F7 or Esc also goes through close(), so the placement is saved on those paths
    // too.
    run(QStringLiteral("Form_Unload"), [this] { Win32API::SaveWindowPlacement(this, kGraphsSection); });
    ToolWindow::closeEvent(event);
}

// The window sees F7 and Esc before its controls, and before the main window's
// own F7 shortcut could take it.
void GraphForm::watch(QObject *object)
{
    object->installEventFilter(this);
    for (QObject *child : object->children())
        if (child->isWidgetType())
            watch(child);
}

// Covers direct children added later. Only the QObject and widget parts of the child may exist at
// this point, so nothing more specific than isWidgetType() can be asked of it.
void GraphForm::childEvent(QChildEvent *event)
{
    ToolWindow::childEvent(event);
    if (event->added() && event->child()->isWidgetType())
        watch(event->child());
}

bool GraphForm::eventFilter(QObject *watched, QEvent *event)
{
    // Accepting the override makes Qt deliver the key as an ordinary KeyPress instead of
    // triggering a shortcut; the branch below then closes the window.
    if (event->type() == QEvent::ShortcutOverride && isClosingKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && isClosingKey(static_cast<QKeyEvent *>(event))) {
        const bool f7 = static_cast<QKeyEvent *>(event)->key() == Qt::Key_F7;
        run(f7 ? QStringLiteral("Form_KeyDown") : QStringLiteral("Form_KeyPress"), [this] { close(); });
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

// Blocks until the form is destroyed, not merely hidden or closed, so the form must be deleted as
// a result of closing for the call to return. The connection is made before show() so that an
// early destruction is not missed.
void GraphForm::ShowModal(GraphForm *form)
{
    QPointer<GraphForm> window(form);
    QEventLoop loop;
    connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    form->activateWindow();
    loop.exec();
}
