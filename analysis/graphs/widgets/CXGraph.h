// The nutrient graph control: a caption line, the Style button with its menu,
// and the chart of one document's nutrients against one kind of reference value
// (the graph mode). Its settings live per host family and mode in the per-user
// store; the fills, the commands' effects and the layout come from cxgraphs.
// Hosts set RegName and ShowCaption, then the graph mode, then call Plot.
#pragma once

#include "analysis/graphs/GraphCommands.h"
#include "analysis/graphs/GraphPlot.h"
#include "analysis/graphs/GraphSettings.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class GraphCtrl;
class GraphPlotSource;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

class CXGraph : public QWidget {
    Q_OBJECT
public:
    explicit CXGraph(QWidget *parent = nullptr);
    ~CXGraph() override;

    // The host's family of settings; empty for the shared one. It takes effect
    // at the next SetGraphMode.
    QString RegName() const { return regName_; }
    void setRegName(const QString &name) { regName_ = name; }
    void setShowCaption(bool show);
    bool ShowCaption() const { return showCaption_; }
    // The reference kind ("RDI", "PMS"...), kept as passed; setting it shows its
    // caption and loads its settings. An unknown key is a fatal report.
    QString GraphMode() const { return mode_; }
    void SetGraphMode(const QString &mode);
    // Plots the document of that editor (read by member name) in the current
    // mode; null shows the no-data label.
    void Plot(QObject *documentEditor);
    // Plots from a source of one's own; the style commands plot it again.
    void PlotSource(std::function<std::unique_ptr<GraphPlotSource>()> source);
    bool IsShowGraph() const { return shown_; }
    QColor BackColor() const;
    void setBackColor(const QColor &colour);
    int16_t NumPoints() const { return result_.NumPoints(); }
    // The editor of the last Plot, and how many plots there were.
    QObject *PlottedEditor() const { return plottedEditor_.data(); }
    int PlotCount() const { return plotCount_; }
    bool IsShowStyleButton() const { return showStyleButton_; }
    void setIsShowStyleButton(bool show);
    Q_INVOKABLE void DisableUI();

    // The kind of graph drawn.
    bool Is2D() const;
    bool Is3D() const;
    bool IsVerticalBar() const;
    bool IsHorizontalBar() const;
    bool IsPie() const;
    bool CanShowPie() const;
    bool CanScaleYAxis() const;
    // The graph as drawn, at the control's graph size.
    QImage GraphPicture();

    // The settings as drawn (a stored type outside 1 to 4 as the mode's default).
    GraphSettings Settings() const;
    const GraphPlotResult &Result() const { return result_; }
    const GraphAxis &Axis() const { return axis_; }
    GraphCtrl *Chart() const { return chart_; }
    QMenu *GraphMenu() const { return menu_; }
    QAction *Command(GraphCommand command) const;
    // Runs a menu command as its item does.
    void Run(GraphCommand command);

signals:
    // A bar was clicked: its nutrient's id.
    void HotHit(int32_t nutrientId);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void UserControl_Resize();
    void Design_Click();
    void GraphCtrl_MouseDown(Qt::MouseButton button, const QPoint &at);
    void GraphCtrl_HotHit(int point);
    void GraphMenu_Click();
    void CopyCmd_Click();
    void LoadGraphSettings();
    void SaveGraphSettings();
    void replot();
    void draw();
    void run(const QString &procedure, const std::function<void()> &body);

    QString regName_;
    QString mode_;
    bool showCaption_ = true;
    bool showStyleButton_ = true;
    bool shown_ = false;
    // As stored; the drawn values are derived from them.
    GraphSettings stored_;
    GraphAxis axis_;
    GraphPlotResult result_;
    std::function<std::unique_ptr<GraphPlotSource>()> source_;
    QPointer<QObject> plottedEditor_;
    int plotCount_ = 0;

    GraphCtrl *chart_ = nullptr;
    QPushButton *design_ = nullptr;
    QLabel *caption_ = nullptr;
    QLabel *noGraph_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *copy_ = nullptr;
    QAction *copySeparator_ = nullptr;
};
