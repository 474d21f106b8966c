// The graph control: its children placed from the layout in twips, the settings
// of its section loaded when the mode is set, the Style and right-click menus,
// the commands (change, re-plot, save) and the picture for printing and Copy.
#include "analysis/graphs/widgets/CXGraph.h"

#include "analysis/graphs/GraphLayouts.h"
#include "analysis/graphs/GraphModes.h"
#include "analysis/graphs/GraphPalette.h"
#include "analysis/graphs/GraphPlotSource.h"
#include "analysis/graphs/widgets/GraphCtrl.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/UxThemeMod.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// The layout is computed in twips, so each rectangle passes through here before it reaches
// setGeometry.
QRect graphPixels(const QWidget *w, const TwipsRect &r)
{
    return GlobalX::TwipsRectInPixels(w, QRect(r.left, r.top, r.width, r.height));
}

QFont labelFont(const QWidget *w)
{
    QFont font = w->font();
    font.setPointSize(12);
    font.setBold(false);
    return font;
}

} // namespace

CXGraph::CXGraph(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CXGraph"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // The children are created before the mode is set below, because SetGraphMode writes the
    // caption label.
    chart_ = new GraphCtrl(this);
    caption_ = new QLabel(QStringLiteral("#"), this);
    caption_->setObjectName(QStringLiteral("GraphLabel"));
    caption_->setFont(labelFont(this));
    caption_->setAutoFillBackground(true);
    noGraph_ = new QLabel(QString::fromLatin1(GraphPlot::NoDataText), this);
    noGraph_->setObjectName(QStringLiteral("NoGraphLabel"));
    noGraph_->setFont(labelFont(this));
    noGraph_->setAlignment(Qt::AlignCenter);
    noGraph_->hide();
    design_ = new QPushButton(QStringLiteral("&Style"), this);
    design_->setObjectName(QStringLiteral("Design"));

    QPalette text = caption_->palette();
    text.setColor(QPalette::WindowText, UxThemeMod::TextStyleColour(1));
    caption_->setPalette(text);
    text = noGraph_->palette();
    text.setColor(QPalette::WindowText, UxThemeMod::TextStyleColour(2));
    noGraph_->setPalette(text);

    menu_ = new QMenu(QStringLiteral("GraphMenu"), this);
    menu_->setObjectName(QStringLiteral("GraphMenu"));
    const auto item = [this](const char *name, const char *caption, GraphCommand command) {
        QAction *action = menu_->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        // The command number stored here is what Command() searches for when the menu state is
        // set.
        action->setData(int(command));
        // Copy is a one-time action with no state to show, so it gets no check mark.
        if (command != GraphCommand::Copy)
            action->setCheckable(true);
        const QString handler = QString::fromLatin1(name) + QStringLiteral("_Click");
        // Command and handler name are captured by value because the connection outlives this
        // constructor; the name tells run() which procedure is executing.
        connect(action, &QAction::triggered, this, [this, command, handler] { run(handler, [&] { Run(command); }); });
        return action;
    };
    copy_ = item("CopyCmd", GraphMenuText::Copy, GraphCommand::Copy);
    copySeparator_ = menu_->addSeparator();
    copySeparator_->setObjectName(QStringLiteral("GraphSep01"));
    item("Graph2DCmd", GraphMenuText::Graph2D, GraphCommand::Graph2D);
    item("Graph3DCmd", GraphMenuText::Graph3D, GraphCommand::Graph3D);
    menu_->addSeparator()->setObjectName(QStringLiteral("SepGraph1"));
    item("GraphBarVCmd", GraphMenuText::BarVertical, GraphCommand::BarVertical);
    item("GraphBarHCmd", GraphMenuText::BarHorizontal, GraphCommand::BarHorizontal);
    item("GraphPieCmd", GraphMenuText::Pie, GraphCommand::Pie);
    menu_->addSeparator()->setObjectName(QStringLiteral("GraphSep2"));
    item("Graph100Cmd", GraphMenuText::Scale100, GraphCommand::Scale100);
    item("Graph200Cmd", GraphMenuText::Scale200, GraphCommand::Scale200);
    item("Graph500Cmd", GraphMenuText::Scale500, GraphCommand::Scale500);
    // The Style button's popup leaves Copy out only while it is open.
    connect(menu_, &QMenu::aboutToHide, this, [this] {
        // Restored when the popup closes, so that the next right-click menu offers Copy again.
        copy_->setVisible(true);
        copySeparator_->setVisible(true);
    });

    connect(design_, &QPushButton::clicked, this, [this] { run(QStringLiteral("Design_Click"), [this] { Design_Click(); }); });
    connect(chart_, &GraphCtrl::MouseDown, this, [this](Qt::MouseButton button, const QPoint &at) {
        run(QStringLiteral("GraphCtrl_MouseDown"), [&] { GraphCtrl_MouseDown(button, at); });
    });
    connect(chart_, &GraphCtrl::BarClicked, this,
            [this](int point) { run(QStringLiteral("GraphCtrl_HotHit"), [&] { GraphCtrl_HotHit(point); }); });

    run(QStringLiteral("UserControl_Initialize"), [this] { SetGraphMode(QStringLiteral("RDI")); });
    // Nothing is drawn before the first plot.
    chart_->hide();
}

CXGraph::~CXGraph() = default;

// Control events enter through here, so that the work runs inside DebugMod's entry point under the
// name of its handler.
void CXGraph::run(const QString &procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, QStringLiteral("Graph"), procedure, body);
}

void CXGraph::setShowCaption(bool show)
{
    showCaption_ = show;
    UserControl_Resize();
}

// Sets caption, mode and settings together but does not plot: the points on display stay those of
// the earlier mode until the next plot. The caption is looked up first, so an unknown mode is
// reported before mode_ changes.
void CXGraph::SetGraphMode(const QString &mode)
{
    bool found = false;
    const QString caption = GraphModes::Caption(mode, &found);
    if (found)
        caption_->setText(caption);
    else
        WER::ReportFatal(QStringLiteral("CXG872873"));
    mode_ = mode;
    LoadGraphSettings();
}

void CXGraph::LoadGraphSettings()
{
    stored_ = GraphSettingsStore::Load(regName_, mode_);
    const GraphSettings drawn = Settings();
    // Percent becomes a fraction here, 300 giving 3.0. The axis holds until the next plot, which
    // replaces it with the one from its result.
    axis_.maximum = drawn.YAxisMax / 100.0;
    axis_.divisions = 10;
}

void CXGraph::SaveGraphSettings()
{
    // The drawn values replace the stored ones before writing, so an out-of-range type that was
    // merely tolerated on loading is written back as the mode's default type.
    stored_ = Settings();
    GraphSettingsStore::Save(regName_, mode_, stored_);
}

// Returns a corrected copy and leaves stored_ as it was read. Type and axis maximum are corrected;
// bar direction and grid style pass through unchanged.
GraphSettings CXGraph::Settings() const
{
    GraphSettings drawn = stored_;
    drawn.GraphType = GraphSettingsStore::DrawnType(stored_, mode_);
    drawn.YAxisMax = GraphSettingsStore::DrawnAxisMaxPercent(stored_, mode_);
    return drawn;
}

// These questions are answered from the drawn settings, not the stored ones, so they agree with
// what draw() shows even when the stored type is out of range.
bool CXGraph::Is2D() const { return GraphKind::Is2D(Settings()); }
bool CXGraph::Is3D() const { return GraphKind::Is3D(Settings()); }
bool CXGraph::IsVerticalBar() const { return GraphKind::IsVerticalBar(Settings()); }
bool CXGraph::IsHorizontalBar() const { return GraphKind::IsHorizontalBar(Settings()); }
bool CXGraph::IsPie() const { return GraphKind::IsPie(Settings()); }
bool CXGraph::CanShowPie() const { return GraphKind::CanShowPie(mode_); }
bool CXGraph::CanScaleYAxis() const { return GraphKind::CanScaleYAxis(Settings(), mode_); }

QColor CXGraph::BackColor() const { return caption_->palette().color(QPalette::Window); }

// Colours the caption's background; the control's own window colour stays the white set in the
// constructor.
void CXGraph::setBackColor(const QColor &colour)
{
    QPalette p = caption_->palette();
    p.setColor(QPalette::Window, colour);
    caption_->setPalette(p);
}

void CXGraph::setIsShowStyleButton(bool show)
{
    showStyleButton_ = show;
    design_->setVisible(show);
    // The layout depends on whether the button is shown, so the children are placed again.
    UserControl_Resize();
}

void CXGraph::DisableUI() { GlobalX::DisableControlAndChildren(this); }

void CXGraph::Plot(QObject *documentEditor)
{
    // The guarded pointer turns null when the editor is destroyed. A later re-plot then gets no
    // source and shows the no-data label instead of reading a dead object.
    QPointer<QObject> editor(documentEditor);
    plottedEditor_ = editor;
    PlotSource([editor]() -> std::unique_ptr<GraphPlotSource> {
        if (!editor)
            return nullptr;
        // A new source is made for each plot, so a re-plot from the menu reads the document's
        // present values.
        return std::make_unique<EditorPlotSource>(editor.data());
    });
}

void CXGraph::PlotSource(std::function<std::unique_ptr<GraphPlotSource>()> source)
{
    // The factory is kept rather than a source, because the menu commands plot again long after
    // this call.
    source_ = std::move(source);
    replot();
}

void CXGraph::replot()
{
    ++plotCount_;
    std::unique_ptr<GraphPlotSource> source = source_ ? source_() : nullptr;
    GraphPlotResult result = GraphPlot::Plot(source.get(), mode_, Settings(), result_);
    // The old result goes into the plot as the previous one, so it is replaced only after the plot
    // has returned. An exception from the plot leaves the old points, axis and visibility in
    // place.
    result_ = std::move(result);
    axis_ = result_.axis;
    shown_ = result_.shown;
    draw();
}

void CXGraph::draw()
{
    const GraphSettings s = Settings();
    std::vector<GraphCtrl::Point> points;
    points.reserve(result_.points.size());
    for (const GraphPoint &p : result_.points)
        points.push_back({double(p.value), p.label, p.dataLabel, GraphPalette::Colour(p.colour)});
    GraphCtrl::Look look;
    look.pie = GraphKind::IsPie(s);
    look.threeD = GraphKind::Is3D(s);
    // Any style but 0 counts as horizontal, including the 4 that goes with a pie; look.pie marks
    // that case.
    look.horizontal = s.GraphStyle != 0;
    look.gridStyle = s.GridStyle;
    look.axisMaximum = axis_.maximum;
    look.divisions = axis_.divisions;
    chart_->Show(points, look);
    // Chart and label are switched as a pair from one flag, so exactly one of them is set to show.
    chart_->setVisible(shown_);
    noGraph_->setVisible(!shown_);
}

// Applies one menu command. Scale commands save before plotting, the other changes save after it,
// so an exception during the plot leaves a new scale stored but another change unsaved.
void CXGraph::Run(GraphCommand command)
{
    if (command == GraphCommand::Copy) {
        CopyCmd_Click();
        return;
    }
    const GraphSettings before = Settings();
    GraphSettings after = GraphStyleCommands::Apply(command, before);
    if (GraphStyleCommands::ScalePercent(command) != 0) {
        // The new maximum is written at once, then fitted and plotted.
        stored_ = after;
        SaveGraphSettings();
        // For "200 %" the current maximum passed is 200 / 100.0 = 2.0. The fit uses the points of
        // the last plot; replot() then takes the axis from the new result.
        axis_ = GraphPlot::FitYAxis(after.GraphType, after.YAxisMax, after.YAxisMax / 100.0, result_.points);
        replot();
        return;
    }
    stored_ = after;
    if (GraphStyleCommands::FitsAxis(command))
        axis_ = GraphPlot::FitYAxis(after.GraphType, after.YAxisMax, axis_.maximum, result_.points);
    replot();
    SaveGraphSettings();
}

// Must run before each popup: a checkable action flips its own mark when clicked, so choosing the
// already checked item would otherwise leave it unchecked.
void CXGraph::GraphMenu_Click()
{
    const GraphMenuState state = PrepareGraphMenu(Settings(), mode_);
    const auto set = [this](GraphCommand command, const GraphMenuItemState &s) {
        // The result is used without a null check, which holds because each command passed below
        // was given an action in the constructor.
        QAction *action = Command(command);
        action->setChecked(s.checked);
        action->setEnabled(s.enabled);
    };
    set(GraphCommand::Graph2D, state.graph2D);
    set(GraphCommand::Graph3D, state.graph3D);
    set(GraphCommand::BarVertical, state.barVertical);
    set(GraphCommand::BarHorizontal, state.barHorizontal);
    set(GraphCommand::Pie, state.pie);
    set(GraphCommand::Scale100, state.scale100);
    set(GraphCommand::Scale200, state.scale200);
    set(GraphCommand::Scale500, state.scale500);
}

QAction *CXGraph::Command(GraphCommand command) const
{
    for (QAction *action : menu_->actions())
        if (!action->isSeparator() && action->data().toInt() == int(command))
            return action;
    return nullptr;
}

void CXGraph::Design_Click()
{
    GraphMenu_Click();
    copy_->setVisible(false);
    copySeparator_->setVisible(false);
    // popup() returns at once, so Copy cannot be restored here; the aboutToHide connection does
    // it. The button's position is relative to this control, hence the mapping from it and not
    // from the button.
    menu_->popup(mapToGlobal(QPoint(design_->x(), design_->y() + design_->height())));
}

void CXGraph::GraphCtrl_MouseDown(Qt::MouseButton button, const QPoint &at)
{
    if (button != Qt::RightButton)
        return;
    GraphMenu_Click();
    // The click position is relative to the chart, so the chart does the mapping.
    menu_->popup(chart_->mapToGlobal(at));
}

void CXGraph::GraphCtrl_HotHit(int point)
{
    // The chart's point index is also the index in result_.points, because draw() hands the points
    // over in the same order. A point with nutrient id -1 sends no signal.
    if (point >= 0 && point < int(result_.points.size()) && result_.points[size_t(point)].nutrientId >= 0)
        emit HotHit(result_.points[size_t(point)].nutrientId);
}

void CXGraph::CopyCmd_Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(GraphPicture());
}

QImage CXGraph::GraphPicture()
{
    // The children are placed first so that the picture takes the chart's size for the control's
    // present dimensions.
    UserControl_Resize();
    // Keeps the picture at least 1 by 1 pixel; a chart of 0 by 40 gives 1 by 40.
    const QSize size = chart_->size().expandedTo(QSize(1, 1));
    return chart_->Picture(size);
}

void CXGraph::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    run(QStringLiteral("UserControl_Resize"), [this] { UserControl_Resize(); });
}

void CXGraph::UserControl_Resize()
{
    GraphControlLayout::Input in;
    // At 15 twips per pixel a control 200 pixels wide enters the layout as 3000 twips.
    in.width = width() * Win32API::TwipsPerPixelX();
    in.height = height() * Win32API::TwipsPerPixelY();
    in.showCaption = showCaption_;
    in.showStyleButton = showStyleButton_;
    const GraphControlLayout::Layout layout = GraphControlLayout::Compute(in);
    caption_->setGeometry(graphPixels(this, layout.caption));
    caption_->setVisible(layout.captionVisible);
    design_->setGeometry(graphPixels(this, layout.styleButton));
    design_->setVisible(layout.styleButtonVisible);
    // The button shares its parent with the chart and labels, so it is raised to stay visible and
    // clickable where they overlap.
    design_->raise();
    chart_->setGeometry(graphPixels(this, layout.graph));
    // Only the position is set here; whether chart or label shows is decided in draw(), so
    // resizing does not change it.
    noGraph_->setGeometry(graphPixels(this, layout.noData));
}
