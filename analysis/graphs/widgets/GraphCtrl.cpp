// The chart under the nutrient graph: bars as stacked series with one set per
// colour in use (every other set holds 0 at that bar), pies as one slice a
// point, and the extrusion of 3D graphs painted by hand beside the flat shapes.
#include "analysis/graphs/widgets/GraphCtrl.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCoreApplication>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalStackedBarSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The share of a category that a bar takes.
constexpr double kBarWidth = 0.6;

// The room between a bar's name and the plot, for the axis and its ticks.
constexpr double kLabelGap = 8;
// The most of the view the names may take beside horizontal bars and under
// upright ones; a longer name is shortened.
constexpr double kLabelShareOfWidth = 0.4;
constexpr double kLabelShareOfHeight = 0.35;
// Names are made smaller for many bars, but no smaller than this.
constexpr double kSmallestLabelPoints = 6;
// The chart's own margins round the plot and its labels.
constexpr int kChartMargin = 4;

QColor sideOf(const QColor &colour) { return colour.darker(160); }
QColor topOf(const QColor &colour) { return colour.darker(125); }

} // namespace

GraphCtrl::GraphCtrl(QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("GraphCtrl"));
    setRenderHint(QPainter::Antialiasing, false);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
    setRubberBand(QChartView::NoRubberBand);
    QChart *c = chart();
    c->legend()->hide();
    c->setAnimationOptions(QChart::NoAnimation);
    // The view paints the white; the chart's own background would hide the
    // extrusion of a 3D pie, which lies under the slices.
    c->setBackgroundVisible(false);
    c->setMargins(QMargins(kChartMargin, kChartMargin, 12, kChartMargin));
    connect(c, &QChart::plotAreaChanged, this, [this] { placeDataLabels(); });
}

int GraphCtrl::DepthFor(double thickness) { return std::clamp(int(std::lround(thickness / 2)), 2, 14); }

GraphCtrl::FittedLabel GraphCtrl::FitLabel(const QString &name, const QFontMetricsF &metrics, double width,
                                            double height)
{
    if (metrics.horizontalAdvance(name) <= width)
        return {name, false};
    // Two lines where the height holds them: the break at a blank whose longer
    // half is shortest, when both halves fit.
    if (height + 0.5 >= 2 * metrics.height()) {
        QString best;
        double bestLonger = 0;
        for (qsizetype at = name.indexOf(QLatin1Char(' ')); at > 0; at = name.indexOf(QLatin1Char(' '), at + 1)) {
            const QString first = name.left(at).trimmed();
            const QString second = name.mid(at + 1).trimmed();
            if (first.isEmpty() || second.isEmpty())
                continue;
            const double longer = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
            if (longer <= width && (best.isEmpty() || longer < bestLonger)) {
                best = first + QLatin1Char('\n') + second;
                bestLonger = longer;
            }
        }
        if (!best.isEmpty())
            return {best, false};
    }
    return {metrics.elidedText(name, Qt::ElideRight, std::max(0.0, width)), true};
}

void GraphCtrl::clearSeries()
{
    QChart *c = chart();
    qDeleteAll(dataLabels_);
    dataLabels_.clear();
    qDeleteAll(categoryLabels_);
    categoryLabels_.clear();
    c->removeAllSeries();
    series_ = nullptr;
    for (QAbstractAxis *axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    valueAxis_ = nullptr;
    categoryAxis_ = nullptr;
}

void GraphCtrl::Show(const std::vector<Point> &points, const Look &look)
{
    points_ = points;
    look_ = look;
    clearSeries();
    if (look_.pie)
        buildPie();
    else
        buildBars();
    layOutCategoryLabels();
    placeDataLabels();
    viewport()->update();
}

void GraphCtrl::layOutCategoryLabels()
{
    QChart *c = chart();
    if (categoryLabels_.isEmpty() || !categoryAxis_) {
        c->setMargins(QMargins(kChartMargin, kChartMargin, 12, kChartMargin));
        return;
    }
    QFont font = categoryAxis_->labelsFont();
    QFontMetricsF metrics(font);
    double longest = 0;
    for (const Point &p : points_)
        longest = std::max(longest, metrics.horizontalAdvance(p.label));
    const double n = double(points_.size());
    // The plot's length along the categories before the chart lays it out:
    // the view less the margins and the value axis's labels.
    const double valueLabels = metrics.height() + 12;
    const double valueLabelsWide = metrics.horizontalAdvance(QStringLiteral("500%")) + 12;
    const double along = look_.horizontal ? height() - 2 * kChartMargin - valueLabels
                                          : width() - kChartMargin - 12 - valueLabelsWide;
    const double band = std::max(1.0, along / n);
    // Many bars: smaller names, one line a bar.
    if (band < metrics.height() && font.pointSizeF() > kSmallestLabelPoints) {
        font.setPointSizeF(std::max(kSmallestLabelPoints, font.pointSizeF() * band / metrics.height()));
        metrics = QFontMetricsF(font);
        longest = 0;
        for (const Point &p : points_)
            longest = std::max(longest, metrics.horizontalAdvance(p.label));
    }
    for (QGraphicsSimpleTextItem *text : categoryLabels_)
        text->setFont(font);

    int room = 0;
    rotatedLabels_ = false;
    if (look_.horizontal) {
        room = int(std::ceil(std::min(longest, width() * kLabelShareOfWidth) + kLabelGap));
        c->setMargins(QMargins(kChartMargin + room, kChartMargin, 12, kChartMargin));
        return;
    }
    // Upright bars: the names read across under their bars where each fits its
    // bar's width on one line or two, else upwards.
    int lines = 1;
    for (const Point &p : points_) {
        const FittedLabel fitted = FitLabel(p.label, metrics, band - 2, 2 * metrics.height());
        if (fitted.shortened) {
            rotatedLabels_ = true;
            break;
        }
        lines = std::max(lines, int(fitted.text.count(QLatin1Char('\n'))) + 1);
    }
    if (rotatedLabels_)
        room = int(std::ceil(std::min(longest, height() * kLabelShareOfHeight) + kLabelGap));
    else
        room = int(std::ceil(lines * metrics.height() + kLabelGap));
    c->setMargins(QMargins(kChartMargin, kChartMargin, 12, kChartMargin + room));
}

void GraphCtrl::placeCategoryLabels()
{
    if (categoryLabels_.isEmpty() || !series_ || look_.pie)
        return;
    QChart *c = chart();
    const QRectF plot = c->plotArea();
    // Below the plot the names may take what is left of the chart.
    const double below = c->size().height() - kChartMargin - plot.bottom() - kLabelGap;
    const double n = std::max<double>(1, double(points_.size()));
    for (int i = 0; i < int(categoryLabels_.size()) && i < int(points_.size()); ++i) {
        QGraphicsSimpleTextItem *text = categoryLabels_[i];
        const QString name = text->data(0).toString();
        const QFontMetricsF metrics(text->font());
        const QPointF centre = look_.horizontal ? c->mapToPosition(QPointF(0, category(i)), series_)
                                                : c->mapToPosition(QPointF(category(i), 0), series_);
        FittedLabel fitted;
        if (look_.horizontal) {
            fitted = FitLabel(name, metrics, plot.left() - kLabelGap - kChartMargin, plot.height() / n);
        } else if (rotatedLabels_) {
            fitted = FitLabel(name, metrics, below, plot.width() / n);
        } else {
            fitted = FitLabel(name, metrics, plot.width() / n - 2, below + 1);
        }
        text->setText(fitted.text);
        text->setToolTip(fitted.shortened ? name : QString());
        const QRectF box = text->boundingRect();
        text->setRotation(!look_.horizontal && rotatedLabels_ ? -90 : 0);
        if (look_.horizontal) {
            text->setPos(plot.left() - kLabelGap - box.width(), centre.y() - box.height() / 2);
        } else if (rotatedLabels_) {
            // Turned a quarter to the left the text reads upwards from its
            // origin, its end at the axis.
            text->setPos(centre.x() - box.height() / 2, plot.bottom() + kLabelGap + box.width());
        } else {
            text->setPos(centre.x() - box.width() / 2, plot.bottom() + kLabelGap);
        }
    }
}

void GraphCtrl::buildBars()
{
    QChart *c = chart();
    QAbstractBarSeries *bars = look_.horizontal ? static_cast<QAbstractBarSeries *>(new QHorizontalStackedBarSeries)
                                                : static_cast<QAbstractBarSeries *>(new QStackedBarSeries);
    bars->setBarWidth(kBarWidth);
    // One set per colour in use, in the order the colours first appear.
    std::vector<QColor> colours;
    std::map<QRgb, int> setOfColour;
    for (const Point &p : points_)
        if (setOfColour.emplace(p.colour.rgb(), int(colours.size())).second)
            colours.push_back(p.colour);
    const int n = int(points_.size());
    for (const QColor &colour : colours) {
        auto *set = new QBarSet(QString());
        set->setColor(colour);
        set->setBorderColor(colour.darker(130));
        QList<qreal> values(n, 0.0);
        for (int i = 0; i < n; ++i)
            if (points_[size_t(i)].colour.rgb() == colour.rgb())
                values[category(i)] = std::max(0.0, points_[size_t(i)].value * 100);
        set->append(values);
        bars->append(set);
    }
    c->addSeries(bars);
    series_ = bars;

    // Percent units on the axis: its labels are the whole percents of the
    // fractions, which a value axis can only print as they are held.
    valueAxis_ = new QValueAxis;
    valueAxis_->setRange(0, std::max(look_.axisMaximum, 0.0) * 100);
    valueAxis_->setTickCount(std::max(look_.divisions, 1) + 1);
    valueAxis_->setLabelFormat(QStringLiteral("%.0f%%"));
    // A whole percent is short; the axis would still cut it to "..." in a
    // graph as low as a report's graph of one bar.
    valueAxis_->setTruncateLabels(false);
    categoryAxis_ = new QBarCategoryAxis;
    QStringList labels(n);
    QSet<QString> used;
    for (int i = 0; i < n; ++i) {
        // A category needs a text of its own; equal labels would merge bars.
        QString label = points_[size_t(i)].label;
        while (used.contains(label))
            label += QChar(0x200B);
        used.insert(label);
        labels[category(i)] = label;
    }
    categoryAxis_->append(labels);
    const bool horizontalLines = (look_.gridStyle & 1) != 0;
    const bool verticalLines = (look_.gridStyle & 2) != 0;
    if (look_.horizontal) {
        c->addAxis(valueAxis_, Qt::AlignBottom);
        c->addAxis(categoryAxis_, Qt::AlignLeft);
        valueAxis_->setGridLineVisible(verticalLines);
        categoryAxis_->setGridLineVisible(horizontalLines);
    } else {
        c->addAxis(categoryAxis_, Qt::AlignBottom);
        c->addAxis(valueAxis_, Qt::AlignLeft);
        valueAxis_->setGridLineVisible(horizontalLines);
        categoryAxis_->setGridLineVisible(verticalLines);
    }
    valueAxis_->setMinorGridLineVisible(false);
    bars->attachAxis(valueAxis_);
    bars->attachAxis(categoryAxis_);
    // The axis would cut every name to "..." once its share of the plot is
    // less than a line: the names are written here, in the room they need.
    categoryAxis_->setLabelsVisible(false);
    for (const Point &p : points_) {
        auto *text = new QGraphicsSimpleTextItem(c);
        text->setZValue(20);
        text->setData(0, p.label);
        categoryLabels_ << text;
    }

    for (const Point &p : points_) {
        auto *text = new QGraphicsSimpleTextItem(p.dataLabel, c);
        text->setZValue(20);
        dataLabels_ << text;
    }
}

void GraphCtrl::buildPie()
{
    QChart *c = chart();
    auto *pie = new QPieSeries;
    pie->setPieSize(0.62);
    for (const Point &p : points_) {
        QPieSlice *slice = pie->append(p.label, std::max(0.0, p.value));
        slice->setColor(p.colour);
        slice->setBorderColor(p.colour.darker(130));
        slice->setLabelVisible(!p.label.isEmpty());
    }
    c->addSeries(pie);
    series_ = pie;
}

int GraphCtrl::category(int point) const
{
    // Horizontal bars count their categories from the bottom; the first point
    // reads first, at the top.
    return look_.horizontal ? int(points_.size()) - 1 - point : point;
}

QRectF GraphCtrl::barSceneRect(int i) const
{
    if (look_.pie || !series_ || i < 0 || i >= int(points_.size()))
        return {};
    const double top = std::min(look_.axisMaximum * 100, std::max(0.0, points_[size_t(i)].value * 100));
    const double half = kBarWidth / 2;
    const int c = category(i);
    QPointF a, b;
    if (look_.horizontal) {
        a = chart()->mapToPosition(QPointF(0, c - half), series_);
        b = chart()->mapToPosition(QPointF(top, c + half), series_);
    } else {
        a = chart()->mapToPosition(QPointF(c - half, 0), series_);
        b = chart()->mapToPosition(QPointF(c + half, top), series_);
    }
    return QRectF(a, b).normalized().translated(chart()->pos());
}

QRectF GraphCtrl::BarRect(int i) const
{
    const QRectF scene = barSceneRect(i);
    if (scene.isEmpty() && scene.isNull())
        return {};
    return QRectF(mapFromScene(scene.topLeft()), mapFromScene(scene.bottomRight())).normalized();
}

void GraphCtrl::placeDataLabels()
{
    placeCategoryLabels();
    for (int i = 0; i < int(dataLabels_.size()); ++i) {
        const QRectF bar = barSceneRect(i);
        QGraphicsSimpleTextItem *text = dataLabels_[i];
        const QRectF box = text->boundingRect();
        const double depth = look_.threeD ? DepthFor(look_.horizontal ? bar.height() : bar.width()) : 0;
        QPointF at;
        if (look_.horizontal)
            at = QPointF(bar.right() + depth + 3, bar.center().y() - box.height() / 2);
        else
            at = QPointF(bar.center().x() - box.width() / 2, bar.top() - depth - box.height() - 1);
        text->setPos(at - chart()->pos());
        // A label without room in the plot is left out rather than drawn over the axis.
        text->setVisible(chart()->plotArea().adjusted(-2, -box.height(), box.width(), 2).contains(bar.center()));
    }
}

void GraphCtrl::resizeEvent(QResizeEvent *event)
{
    layOutCategoryLabels();
    QChartView::resizeEvent(event);
    placeDataLabels();
}

void GraphCtrl::drawBackground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawBackground(painter, rect);
    if (look_.threeD && look_.pie)
        paintPieExtrusion(painter);
}

void GraphCtrl::drawForeground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawForeground(painter, rect);
    if (look_.threeD && !look_.pie)
        paintBarExtrusion(painter);
}

// Each bar gets a side face at its end and a top face along its length, offset
// up and to the right by the depth, in darker shades of its colour.
void GraphCtrl::paintBarExtrusion(QPainter *painter) const
{
    painter->save();
    painter->setClipRect(chart()->plotArea().adjusted(0, -16, 16, 0).translated(chart()->pos()));
    for (int i = 0; i < int(points_.size()); ++i) {
        const QRectF bar = barSceneRect(i);
        if (bar.isNull())
            continue;
        const QColor colour = points_[size_t(i)].colour;
        const double d = DepthFor(look_.horizontal ? bar.height() : bar.width());
        const QPointF off(d, -d);
        const QPolygonF top({bar.topLeft(), bar.topLeft() + off, bar.topRight() + off, bar.topRight()});
        const QPolygonF side({bar.topRight(), bar.topRight() + off, bar.bottomRight() + off, bar.bottomRight()});
        painter->setPen(Qt::NoPen);
        painter->setBrush(topOf(colour));
        painter->drawPolygon(top);
        painter->setBrush(sideOf(colour));
        painter->drawPolygon(side);
    }
    painter->restore();
}

// The pie's rim: the slices repeated under themselves, darker, down to the depth.
void GraphCtrl::paintPieExtrusion(QPainter *painter) const
{
    auto *pie = qobject_cast<QPieSeries *>(series_);
    if (!pie)
        return;
    const QRectF area = chart()->plotArea().translated(chart()->pos());
    const double radius = pie->pieSize() * std::min(area.width(), area.height()) / 2;
    const QPointF centre(area.left() + area.width() * pie->horizontalPosition(),
                         area.top() + area.height() * pie->verticalPosition());
    const int depth = DepthFor(radius / 4);
    painter->save();
    painter->setPen(Qt::NoPen);
    for (int step = depth; step >= 1; --step) {
        const QRectF box(centre.x() - radius, centre.y() - radius + step, 2 * radius, 2 * radius);
        for (QPieSlice *slice : pie->slices()) {
            painter->setBrush(sideOf(slice->color()));
            // The series counts clockwise from twelve o'clock, the painter
            // counter-clockwise from three, in sixteenths of a degree.
            const double start = 90 - slice->startAngle() - slice->angleSpan();
            painter->drawPie(box, int(std::lround(start * 16)), int(std::lround(slice->angleSpan() * 16)));
        }
    }
    painter->restore();
}

void GraphCtrl::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(event->button(), at);
    if (event->button() == Qt::LeftButton)
        for (int i = 0; i < int(points_.size()); ++i)
            if (BarRect(i).contains(at)) {
                emit BarClicked(i);
                break;
            }
    event->accept();
}

QImage GraphCtrl::Picture(const QSize &size)
{
    if (size != this->size())
        resize(size);
    // A view never shown has not laid out its viewport and chart yet, and a
    // chart changed since its last paint lays its axes out only when asked.
    QResizeEvent resized(size, size);
    QCoreApplication::sendEvent(this, &resized);
    // The items of axes just replaced go with the deferred deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(chart(), QEvent::LayoutRequest);
    if (QGraphicsLayout *layout = chart()->layout())
        layout->activate();
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QWidget::render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
