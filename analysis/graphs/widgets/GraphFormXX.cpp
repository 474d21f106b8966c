// The alternative graphs window: the graphs made at load, a restartable 200 ms
// timer between a resize or refresh and the plot, and the column laid out by
// the rules of cxgraphs. Its place is the Graphs window's, "Graphs\Window".
#include "analysis/graphs/widgets/GraphFormXX.h"

#include "analysis/graphs/GraphLayouts.h"
#include "analysis/graphs/GraphModes.h"
#include "analysis/graphs/widgets/CXGraph.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "ui/controls/ListBoxEx.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

namespace {

// The same section name serves the restore in Form_Load and the save in closeEvent; if the two
// differed, a saved place would not be found again.
const QString kAlternativeSection = QString::fromLatin1(GraphWindowLayout::WindowSection);

QRect alternativePixels(const QWidget *w, const TwipsRect &r)
{
    return GlobalX::TwipsRectInPixels(w, QRect(r.left, r.top, r.width, r.height));
}

} // namespace

// The list and the timer are made before Form_Load runs, because Form_Load fills the list and a
// resize event needs the timer.
GraphFormXX::GraphFormXX(QObject *documentEditor, QWidget *owner) : QWidget(owner, Qt::Window), editor_(documentEditor)
{
    setObjectName(QStringLiteral("GraphFormXX"));
    setWindowTitle(QStringLiteral("Form1"));
    // Closing destroys the window together with its graphs, list and timer, so whoever opened it
    // must not use a plain pointer to it after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    list_ = new ListBoxEx(this);
    list_->setObjectName(QStringLiteral("GraphTypeListBox"));
    list_->setGeometry(GlobalX::TwipsRectInPixels(
        this, QRect(AlternativeGraphsLayout::ListLeft, AlternativeGraphsLayout::ListTop,
                    AlternativeGraphsLayout::ListWidth, 2175)));
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->addTab(QStringLiteral("xx"));
    tabs_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 8844, 348)));
    tabs_->hide();
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    // The timer is only set up here; nothing runs until Refresh2 or a resize event starts it.
    timer_->setInterval(200);
    connect(timer_, &QTimer::timeout, this, [this] {
        run(QStringLiteral("Timer_Timer"), [this] {
            // A QTimer repeats by default, so without this stop the graphs would be plotted again
            // every 200 ms. Stopping before the plot, not after it, also keeps alive a restart
            // requested while plotting.
            timer_->stop();
            // A request that falls due in this state is dropped, not postponed; the next refresh
            // or resize has to ask again.
            if (!DebugMod::ReportingOrClosing)
                PlotAndResize();
        });
    });
    // Choosing a kind only lays the column out again: the graphs were plotted already and keep
    // their points, so no timer is involved.
    connect(list_, &ListBoxEx::Click, this, [this] { run(QStringLiteral("GraphTypeListBox_Click"), [this] { Resize(); }); });
    run(QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

GraphFormXX::~GraphFormXX() = default;

// The labels passed on are not the C++ names: the module is "GraphForm2" and the procedures read
// like "Form_Unload", so search for those when tracing an entry.
void GraphFormXX::run(const QString &procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, QStringLiteral("GraphForm2"), procedure, body);
}

// The graph and its list row are added in the same pass, so row i and graphs_[i] stand for the
// same key. The geometry given to a graph here is provisional until Resize places it.
void GraphFormXX::Form_Load()
{
    GlobalX::PrepareDialog(this);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen a size of 1024 by 768 pixels stands in, which at 15 twips to the
    // pixel is 15360 by 11520 twips, so a default place can still be worked out.
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    const GraphWindowLayout::Screen twips{size.width() * Win32API::TwipsPerPixelX(),
                                          size.height() * Win32API::TwipsPerPixelY()};
    const TwipsRect first = GraphWindowLayout::SmallDefaultPlacement(twips);
    Win32API::RestoreWindowPlacement(this, kAlternativeSection, true, first.left, first.top, first.width, first.height, true);
    for (const QString &key : GraphModes::AlternativeWindowKeys()) {
        auto *graph = new CXGraph(this);
        graph->setObjectName(QStringLiteral("CXGraph"));
        graph->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(2745, 945, 4245, 1815)));
        graph->SetGraphMode(key);
        graph->setIsShowStyleButton(false);
        // Hits from the separate graphs are sent on as this window's own signal, so a host
        // connects once instead of to each graph.
        connect(graph, &CXGraph::HotHit, this,
                [this](int32_t id) { run(QStringLiteral("CXGraph_HotHit"), [&] { emit HotHit(id); }); });
        graphs_ << graph;
        list_->AddItem(key);
    }
}

void GraphFormXX::Refresh2() { RestartTimer(); }

// Starting afresh gives the full interval again: requests at 0, 100 and 150 ms lead to a single
// plot at about 350 ms.
void GraphFormXX::RestartTimer()
{
    timer_->stop();
    timer_->start();
}

// Hidden graphs are plotted too, and before the layout, because Resize reads the number of points
// of each graph. If the editor has been destroyed, editor_ has become null and Plot receives a
// null pointer.
void GraphFormXX::PlotAndResize()
{
    for (CXGraph *graph : graphs_)
        graph->Plot(editor_.data());
    ++plotCount_;
    run(QStringLiteral("Resize"), [this] { Resize(); });
}

// Collects the present sizes in twips, lets AlternativeGraphsLayout::Compute decide, and applies
// the answer in pixels. It plots nothing, so it is cheap enough to run on a list click.
void GraphFormXX::Resize()
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    tabs_->move(0, 0);
    AlternativeGraphsLayout::Input in;
    in.innerWidth = width() * tx;
    in.innerHeight = height() * ty;
    in.tabsHeight = tabs_->height() * ty;
    in.listLeft = list_->x() * tx;
    in.listWidth = list_->width() * tx;
    for (int i = 0; i < list_->ListCount(); ++i)
        in.listRows << list_->List(i);
    in.selectedRow = list_->ListIndex();
    for (CXGraph *graph : graphs_)
        in.graphs.push_back({graph->GraphMode(), graph->NumPoints()});
    const AlternativeGraphsLayout::Layout layout = AlternativeGraphsLayout::Compute(in);
    // The way back to pixels drops the fraction: 1000 twips at 15 to the pixel give 66 pixels.
    list_->resize(list_->width(), layout.listHeight / ty);
    // The index is written only when it differs, so a settled selection is left alone; a list
    // click itself leads back into this method.
    if (list_->ListIndex() != layout.selectedRow)
        list_->SetListIndex(layout.selectedRow);
    for (int i = 0; i < graphs_.size() && size_t(i) < layout.graphs.size(); ++i) {
        const AlternativeGraphsLayout::Placed &placed = layout.graphs[size_t(i)];
        // The graph is moved before it is shown, so it does not appear at its old place first. A
        // hidden graph keeps its former geometry.
        if (placed.visible)
            graphs_[i]->setGeometry(alternativePixels(this, placed.rect));
        graphs_[i]->setVisible(placed.visible);
    }
}

void GraphFormXX::DisableUI() { GlobalX::DisableControlAndChildren(this); }

// The layout waits for the timer as well as the plot, since PlotAndResize does both; until then
// the children stay where they were.
void GraphFormXX::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    run(QStringLiteral("Form_Resize"), [this] { RestartTimer(); });
}

// F7 closes only without Shift, Ctrl or Alt, while Escape closes whatever modifiers are held. Both
// return without calling the base class, which would otherwise treat the key as unhandled.
void GraphFormXX::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (event->key() == Qt::Key_F7 && plain) {
        run(QStringLiteral("Form_KeyDown"), [this] { close(); });
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        run(QStringLiteral("Form_KeyPress"), [this] { close(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

// The window still exists while Unloaded is emitted, as its deletion follows the accepted close; a
// listener can still read it but should let go of it then.
void GraphFormXX::closeEvent(QCloseEvent *event)
{
    run(QStringLiteral("Form_Unload"), [this] {
        Win32API::SaveWindowPlacement(this, kAlternativeSection);
        emit Unloaded();
    });
    event->accept();
}
