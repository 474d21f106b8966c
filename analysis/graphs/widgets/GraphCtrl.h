// The drawing part of the nutrient graph: a chart view that shows a list of
// points as stacked bars (one bar set per colour, so each bar takes its own
// colour) or as pie slices, with a pseudo-3D extrusion painted over the flat
// geometry, the value axis in whole percents and the data labels as overlay
// texts at each bar's end. It knows nothing of graph modes or settings.
#pragma once

#include <QChartView>
#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QString>
#include <vector>

class QAbstractSeries;
class QBarCategoryAxis;
class QChart;
class QGraphicsSimpleTextItem;
class QValueAxis;

class GraphCtrl : public QChartView {
    Q_OBJECT
public:
    // One point as drawn: its value as a fraction (1.0 is 100 %), the category
    // or slice label, the text at the bar's end and its colour.
    struct Point {
        double value = 0;
        QString label;
        QString dataLabel;
        QColor colour;
    };
    struct Look {
        bool pie = false;
        bool threeD = false;
        bool horizontal = true;
        // 1 horizontal grid lines, 2 vertical ones, 3 both, 0 none.
        int gridStyle = 2;
        // Fractions: 3.0 is 300 %.
        double axisMaximum = 3.0;
        int divisions = 10;
    };

    explicit GraphCtrl(QWidget *parent = nullptr);

    // Replaces what is drawn.
    void Show(const std::vector<Point> &points, const Look &look);
    const Look &CurrentLook() const { return look_; }
    const std::vector<Point> &Points() const { return points_; }

    // The graph drawn at the given size, offscreen.
    QImage Picture(const QSize &size);

    // The depth of the extrusion in pixels for a bar or pie of that thickness.
    static int DepthFor(double thickness);

    // The chart's parts, for the host and for tests.
    QValueAxis *ValueAxis() const { return valueAxis_; }
    QBarCategoryAxis *CategoryAxis() const { return categoryAxis_; }
    const QList<QGraphicsSimpleTextItem *> &DataLabels() const { return dataLabels_; }
    // The names beside or under the bars, one a point in point order: the whole
    // name where it fits (on two lines where one is too short), else the name
    // shortened from its end with the whole name as its tooltip.
    const QList<QGraphicsSimpleTextItem *> &CategoryLabels() const { return categoryLabels_; }

    // How a bar's name is written in a space of that width and height: whole on
    // one line, whole on two lines broken at a blank, or shortened from the end
    // (then shortened is true).
    struct FittedLabel {
        QString text;
        bool shortened = false;
    };
    static FittedLabel FitLabel(const QString &name, const QFontMetricsF &metrics, double width, double height);
    // The bar of point i in view coordinates; empty for a pie or no such point.
    QRectF BarRect(int i) const;

signals:
    // A left click on the bar of that point.
    void BarClicked(int point);
    // A mouse button went down on the graph.
    void MouseDown(Qt::MouseButton button, const QPoint &at);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void clearSeries();
    void buildBars();
    void buildPie();
    void placeDataLabels();
    // Makes room beside or under the plot for the bars' names and writes them
    // to fit that room; laid out again at every change of size.
    void layOutCategoryLabels();
    void placeCategoryLabels();
    // The category of the point on its axis.
    int category(int point) const;
    // Point i's bar in chart (scene) coordinates.
    QRectF barSceneRect(int i) const;
    void paintBarExtrusion(QPainter *painter) const;
    void paintPieExtrusion(QPainter *painter) const;

    std::vector<Point> points_;
    Look look_;
    QAbstractSeries *series_ = nullptr;
    QValueAxis *valueAxis_ = nullptr;
    QBarCategoryAxis *categoryAxis_ = nullptr;
    QList<QGraphicsSimpleTextItem *> dataLabels_;
    QList<QGraphicsSimpleTextItem *> categoryLabels_;
    // Names under upright bars that are too narrow for them read upwards.
    bool rotatedLabels_ = false;
};
