// The fit checks: controls measured with their own style and font metrics, and
// grids painted on a surface whose engine keeps each text run with the clip in
// force when it was drawn, in device pixels.
#include "TextFitCheck.h"

#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QToolBar>
#include <QToolTip>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionToolButton>
#include <QTextDocument>
#include <QTextItem>
#include <QToolButton>
#include <QTransform>
#include <cmath>
#include <map>

namespace TextFit {

namespace {

// The style options Qt's buttons paint with (their makers are protected).
struct PushOption : QPushButton {
    static QStyleOptionButton Of(const QPushButton *b)
    {
        QStyleOptionButton o;
        (b->*(&PushOption::initStyleOption))(&o);
        return o;
    }
};
struct CheckOption : QCheckBox {
    static QStyleOptionButton Of(const QCheckBox *b)
    {
        QStyleOptionButton o;
        (b->*(&CheckOption::initStyleOption))(&o);
        return o;
    }
};
struct RadioOption : QRadioButton {
    static QStyleOptionButton Of(const QRadioButton *b)
    {
        QStyleOptionButton o;
        (b->*(&RadioOption::initStyleOption))(&o);
        return o;
    }
};
struct ToolOption : QToolButton {
    static QStyleOptionToolButton Of(const QToolButton *b)
    {
        QStyleOptionToolButton o;
        (b->*(&ToolOption::initStyleOption))(&o);
        return o;
    }
};

QString nameOf(const QWidget *w)
{
    const QString name = w->objectName();
    return name.isEmpty() ? QStringLiteral("(%1 without a name)").arg(QString::fromLatin1(w->metaObject()->className()))
                          : name;
}

// The width a button's caption takes: "&" marks a mnemonic, "&&" shows one.
int captionWidth(const QFontMetrics &metrics, const QString &text)
{
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

void checkLabel(QLabel *label, const QString &window, std::vector<Finding> &out)
{
    if (label->text().isEmpty())
        return;
    const QFontMetrics metrics(label->font());
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        room.setWidth(room.width() - indent);
    if (label->wordWrap()) {
        // A wrapped text fits when its lines fit the label's height.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            out.push_back({window, nameOf(label) + QStringLiteral(" (wrapped, heights)"), label->text(), needed,
                           label->height()});
        return;
    }
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    int width = 0;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        width = int(std::ceil(document.idealWidth()));
    } else {
        const int flags = Qt::TextExpandTabs | (label->buddy() ? Qt::TextShowMnemonic : 0);
        width = metrics.size(flags, label->text()).width();
    }
    if (width > room.width())
        out.push_back({window, nameOf(label), label->text(), width, room.width()});
}

// A check box or radio button: the text lies right of its indicator. One sized
// to its indicator alone (its caption a mnemonic, a label beside it) shows none.
void checkIndicatorButton(QAbstractButton *button, const QStyleOptionButton &option, QStyle::SubElement contents,
                          const QString &window, std::vector<Finding> &out)
{
    if (option.text.isEmpty())
        return;
    int room = button->style()->subElementRect(contents, &option, button).width();
    if (!option.icon.isNull())
        room -= option.iconSize.width() + 4;
    const QStyle::PixelMetric indicator = contents == QStyle::SE_CheckBoxContents ? QStyle::PM_IndicatorWidth
                                                                                 : QStyle::PM_ExclusiveIndicatorWidth;
    if (button->width() <= button->style()->pixelMetric(indicator, &option, button))
        return;
    const int width = captionWidth(option.fontMetrics, option.text);
    if (width > room)
        out.push_back({window, nameOf(button), option.text, width, room});
}

void checkPushButton(QPushButton *button, const QString &window, std::vector<Finding> &out)
{
    const QStyleOptionButton option = PushOption::Of(button);
    if (option.text.isEmpty())
        return;
    int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    if (option.features & QStyleOptionButton::HasMenu)
        room -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    int width = captionWidth(option.fontMetrics, option.text);
    if (!option.icon.isNull())
        width += option.iconSize.width() + 4;
    if (width > room)
        out.push_back({window, nameOf(button), option.text, width, room});
}

void checkToolButton(QToolButton *button, const QString &window, std::vector<Finding> &out)
{
    const QStyleOptionToolButton option = ToolOption::Of(button);
    if (option.text.isEmpty())
        return;
    const bool textShown = option.icon.isNull() || option.toolButtonStyle != Qt::ToolButtonIconOnly;
    if (!textShown)
        return;
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    int room =
        button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, button).width() -
        2 * frame;
    if (!option.icon.isNull() && option.toolButtonStyle == Qt::ToolButtonTextBesideIcon)
        room -= option.iconSize.width() + 4;
    const int width = captionWidth(option.fontMetrics, option.text);
    if (width > room)
        out.push_back({window, nameOf(button), option.text, width, room});
}

// A read-only box shows a figure the program worked out (an energy
// requirement, a PAL): all of it must show. The box keeps 2 pixels of its own
// each side of the text inside the style's contents.
void checkShownValue(QLineEdit *box, const QString &window, std::vector<Finding> &out)
{
    if (!box->isReadOnly() || box->text().isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins margins = box->textMargins();
    const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - margins.left() -
                     margins.right() - 2 * 2;
    const int width = QFontMetrics(box->font()).horizontalAdvance(box->text());
    if (width > room)
        out.push_back({window, nameOf(box), box->text(), width, room});
}

// ---- The recording surface

struct TextRun {
    QString text;
    QRectF extent;   // device pixels, on the baseline's height
    QRegion visible; // where it could show: the clips in force, taken together
};

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override
    {
        transform_ = QTransform();
        clipOn_ = false;
        clip_ = QRegion();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform)
            transform_ = state.transform();
        if (dirty & DirtyClipEnabled)
            clipOn_ = state.isClipEnabled();
        if (dirty & DirtyClipRegion)
            combine(transform_.map(state.clipRegion()), state.clipOperation());
        if (dirty & DirtyClipPath)
            combine(QRegion(transform_.map(state.clipPath()).toFillPolygon().toPolygon()), state.clipOperation());
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        const QRectF logical(p.x(), p.y() - 0.5, item.width(), 1);
        const QRectF extent = transform_.mapRect(logical);
        QRegion visible = systemClip().isEmpty() ? QRegion(QRect(-100000, -100000, 200000, 200000)) : systemClip();
        if (clipOn_)
            visible &= clip_;
        runs.push_back({text, extent, visible});
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}

    std::vector<TextRun> runs;

private:
    void combine(const QRegion &region, Qt::ClipOperation operation)
    {
        switch (operation) {
        case Qt::NoClip:
            clip_ = QRegion();
            clipOn_ = false;
            break;
        case Qt::ReplaceClip:
            clip_ = region;
            clipOn_ = true;
            break;
        case Qt::IntersectClip:
            clip_ = clipOn_ ? clip_ & region : region;
            clipOn_ = true;
            break;
        }
    }

    QTransform transform_;
    bool clipOn_ = false;
    QRegion clip_;
};

class RecordingSurface : public QPaintDevice {
public:
    explicit RecordingSurface(const QSize &size) : size_(size) {}
    QPaintEngine *paintEngine() const override { return &engine_; }
    RecordingEngine &Engine() const { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return int(size_.width() * 25.4 / 96);
        case PdmHeightMM:
            return int(size_.height() * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    mutable RecordingEngine engine_;
};

// The cell under a point of the grid's surface.
std::pair<int32_t, int32_t> cellAt(GridView *grid, const QPointF &devicePoint)
{
    const QPoint inViewport = grid->viewport()->mapFrom(grid, devicePoint.toPoint());
    int32_t row = -1;
    int32_t col = -1;
    grid->HitTest(inViewport, row, col);
    return {row, col};
}

} // namespace

std::vector<Finding> CaptionsThatDoNotFit(QWidget *root, const QString &window)
{
    std::vector<Finding> out;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (!w->isVisible() || w->visibleRegion().isEmpty())
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            checkLabel(label, window, out);
        else if (auto *check = qobject_cast<QCheckBox *>(w))
            checkIndicatorButton(check, CheckOption::Of(check), QStyle::SE_CheckBoxContents, window, out);
        else if (auto *radio = qobject_cast<QRadioButton *>(w))
            checkIndicatorButton(radio, RadioOption::Of(radio), QStyle::SE_RadioButtonContents, window, out);
        else if (auto *push = qobject_cast<QPushButton *>(w))
            checkPushButton(push, window, out);
        else if (auto *tool = qobject_cast<QToolButton *>(w))
            checkToolButton(tool, window, out);
        else if (auto *box = qobject_cast<QLineEdit *>(w))
            checkShownValue(box, window, out);
    }
    return out;
}

std::vector<Finding> GridTextsCut(GridView *grid, const QString &window)
{
    std::vector<Finding> out;
    if (!grid->isVisible())
        return out;
    RecordingSurface surface(grid->size());
    grid->render(&surface);
    QWidget *viewport = grid->viewport();
    const QRegion viewportArea(QRect(viewport->mapTo(grid, QPoint(0, 0)), viewport->size()));

    // A text that runs on over empty cells is painted once in its own cell and
    // once over its neighbours: each run is judged with every clip it was painted under.
    std::map<std::tuple<QString, long, long>, TextRun> runs;
    for (const TextRun &run : surface.Engine().runs) {
        const auto key = std::make_tuple(run.text, std::lround(run.extent.left()), std::lround(run.extent.top()));
        auto [it, fresh] = runs.try_emplace(key, run);
        if (!fresh)
            it->second.visible |= run.visible;
    }
    for (const auto &[key, run] : runs) {
        const QRect extent(int(std::floor(run.extent.left())) + 1, int(std::floor(run.extent.top())),
                           std::max(1, int(std::floor(run.extent.width())) - 1), 1);
        // A row the viewport leaves out (below its edge) is no cell the user sees.
        const QRect line(viewportArea.boundingRect().left(), extent.top(), viewportArea.boundingRect().width(), 1);
        if (!viewportArea.intersects(line))
            continue;
        const QRegion shown = run.visible & viewportArea;
        if (QRegion(extent).subtracted(shown).isEmpty())
            continue;
        const QRect room = (shown & QRegion(QRect(extent.left() - 100000, extent.top(), 200000, 1))).boundingRect();
        const auto [row, col] = cellAt(grid, run.extent.center());
        out.push_back({window, nameOf(grid) + QStringLiteral(" at row %1, column %2").arg(row).arg(col), run.text,
                       int(std::ceil(run.extent.width())), room.width(), row, col});
    }
    return out;
}

namespace {

// The options a view paints an item with (the maker is protected).
struct ViewItemOption : QAbstractItemView {
    static QStyleOptionViewItem Of(const QAbstractItemView *view)
    {
        QStyleOptionViewItem o;
        (view->*(&ViewItemOption::initViewItemOption))(&o);
        return o;
    }
};

// What the view shows as a tooltip when the mouse rests on a point of its
// viewport: the help event a resting mouse sends, and the tip it brings up.
QString toolTipAt(QAbstractItemView *view, const QPoint &point)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, point, view->viewport()->mapToGlobal(point));
    QApplication::sendEvent(view->viewport(), &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

bool shown(QWidget *w)
{
    return w->isVisible() && !w->visibleRegion().isEmpty();
}

void checkItemView(QAbstractItemView *view, const QString &window, std::vector<Finding> &out)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const QRect area = view->viewport()->rect();
    // Every shown item, walked down the tree.
    std::vector<QModelIndex> pending;
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            pending.push_back(model->index(r, c));
    while (!pending.empty()) {
        const QModelIndex index = pending.back();
        pending.pop_back();
        const QRect rect = view->visualRect(index);
        if (rect.isEmpty() || !area.intersects(rect))
            continue;
        if (index.column() == 0)
            for (int r = 0; r < model->rowCount(index); ++r)
                for (int c = 0; c < model->columnCount(index); ++c)
                    pending.push_back(model->index(r, c, index));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QStyleOptionViewItem option = ViewItemOption::Of(view);
        option.rect = rect;
        const int needed = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
        const int room = rect.intersected(area).width();
        if (needed <= room)
            continue;
        const QPoint at = rect.intersected(area).center();
        if (toolTipAt(view, at) == text)
            continue;
        out.push_back({window, nameOf(view) + QStringLiteral(" item without its tooltip"), text, needed, room,
                       index.row(), index.column()});
    }
}

void checkGrid(GridView *grid, const QString &window, std::vector<Finding> &out)
{
    const QRect area = grid->viewport()->rect();
    for (const Finding &f : GridTextsCut(grid, window)) {
        // A text painted beyond every cell lies past the grid's edge, where
        // scrolling brings it.
        if (f.row < 0 || f.col < 0)
            continue;
        GridModel *model = grid->Model();
        // A text running past its cell is found at its middle over a neighbour:
        // its own cell is the one of its row that holds it.
        int32_t col = f.col;
        for (int32_t c = 0; c < model->Cols() && model->TextMatrix(f.row, col) != f.text; ++c)
            if (model->TextMatrix(f.row, c) == f.text)
                col = c;
        const QRect cell = grid->CellRectPixels(f.row, col);
        const bool heading = f.row < model->FixedRows() || col < model->FixedCols();
        if (heading) {
            // A heading cut only by the viewport's edge shows whole once scrolled to.
            if (cell.left() < area.left() || cell.right() > area.right())
                continue;
        } else if (toolTipAt(grid, cell.intersected(area).center()) == f.text) {
            continue;
        }
        Finding finding = f;
        finding.col = col;
        finding.control = nameOf(grid) + QStringLiteral(" at row %1, column %2").arg(f.row).arg(col);
        finding.control += heading ? QStringLiteral(" (a heading)") : QStringLiteral(" (without its tooltip)");
        out.push_back(finding);
    }
}

} // namespace

std::vector<Finding> HeadingsCut(QWidget *root, const QString &window)
{
    std::vector<Finding> out;
    QList<QHeaderView *> headers = root->findChildren<QHeaderView *>();
    if (auto *self = qobject_cast<QHeaderView *>(root))
        headers.prepend(self);
    for (QHeaderView *header : headers) {
        if (!shown(header) || !header->model())
            continue;
        const int count = header->count();
        for (int visual = 0; visual < count; ++visual) {
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
                continue;
            const QString text =
                header->model()->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QStyleOptionHeader option;
            option.initFrom(header);
            option.section = logical;
            option.text = text;
            option.orientation = header->orientation();
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
            int width = QFontMetrics(header->font()).horizontalAdvance(text) + 2 * margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
                width += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, &option, header) + margin;
            const int room = header->orientation() == Qt::Horizontal ? header->sectionSize(logical) : header->width();
            if (width > room)
                out.push_back({window, nameOf(header) + QStringLiteral(" heading"), text, width, room, -1, logical});
        }
    }
    return out;
}

std::vector<Finding> CutItemsWithoutToolTip(QWidget *root, const QString &window)
{
    std::vector<Finding> out;
    QList<QAbstractItemView *> views = root->findChildren<QAbstractItemView *>();
    if (auto *self = qobject_cast<QAbstractItemView *>(root))
        views.prepend(self);
    for (QAbstractItemView *view : views) {
        if (!shown(view))
            continue;
        if (auto *grid = qobject_cast<GridView *>(view))
            checkGrid(grid, window, out);
        else
            checkItemView(view, window, out);
    }
    return out;
}

std::vector<Finding> ToolbarCommandsOutOfReach(QWidget *root, const QString &window)
{
    std::vector<Finding> out;
    QList<QToolBar *> bars = root->findChildren<QToolBar *>();
    if (auto *self = qobject_cast<QToolBar *>(root))
        bars.prepend(self);
    for (QToolBar *bar : bars) {
        if (!shown(bar))
            continue;
        bool overflow = false;
        for (QToolButton *b : bar->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly))
            overflow = overflow || b->isVisible();
        for (QAction *action : bar->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            QWidget *button = bar->widgetForAction(action);
            const bool whole = button && button->isVisible() && bar->rect().contains(button->geometry());
            if (whole || overflow)
                continue;
            out.push_back({window, nameOf(bar) + QStringLiteral(" command out of reach"),
                           action->text().isEmpty() ? action->objectName() : action->text(),
                           button ? button->geometry().right() + 1 : 0, bar->width()});
        }
    }
    return out;
}

std::vector<Finding> PaintedTextsShortened(QWidget *root, const QString &window)
{
    std::vector<Finding> out;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (!shown(w) || w->isWindow() != (w == root))
            continue;
        // Painted by the program itself: a widget of its own, or a plain one,
        // with no child widgets, drawing its content (a chart, a ruler, a
        // preview). Qt's controls are judged by the checks above.
        const QByteArray kind = w->metaObject()->className();
        // A list's or grid's viewport shows items, which the item checks judge.
        auto *view = w->parentWidget() ? qobject_cast<QAbstractItemView *>(w->parentWidget()) : nullptr;
        const bool viewport = view && view->viewport() == w;
        if (viewport || !w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty() ||
            (kind.startsWith("Q") && kind != "QWidget"))
            continue;
        RecordingSurface surface(w->size());
        w->render(&surface, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRect area = w->rect();
        for (const TextRun &run : surface.Engine().runs) {
            const QString text = run.text.trimmed();
            const bool elided = text.endsWith(QStringLiteral("...")) || text.endsWith(QChar(0x2026));
            const QRect extent = run.extent.toAlignedRect();
            const bool pastEdge = extent.left() < area.left() - 1 || extent.right() > area.right() + 1;
            if (elided || pastEdge)
                out.push_back({window, nameOf(w) + (elided ? QStringLiteral(" text shortened") : QStringLiteral(" text past the edge")),
                               text, int(std::ceil(run.extent.width())), area.width()});
        }
    }
    return out;
}

std::vector<Finding> OutsideTheScreen(QWidget *window, const QString &name, const QSize &screen)
{
    std::vector<Finding> out;
    QWidget *top = window->window();
    const QRect frame = top->frameGeometry();
    const QRect inside(QPoint(0, 0), screen);
    if (!inside.contains(frame))
        out.push_back({name,
                       QStringLiteral("window at %1,%2 %3 x %4 on a %5 x %6 screen")
                           .arg(frame.left())
                           .arg(frame.top())
                           .arg(frame.width())
                           .arg(frame.height())
                           .arg(screen.width())
                           .arg(screen.height()),
                       top->windowTitle(), frame.right() + 1, screen.width()});
    return out;
}

std::vector<Finding> EverythingThatDoesNotFit(QWidget *window, const QString &name)
{
    std::vector<Finding> out = CaptionsThatDoNotFit(window, name);
    for (auto &&more : {HeadingsCut(window, name), CutItemsWithoutToolTip(window, name),
                        ToolbarCommandsOutOfReach(window, name), PaintedTextsShortened(window, name),
                        OutsideTheScreen(window, name, QSize(1600, 1000))})
        out.insert(out.end(), more.begin(), more.end());
    return out;
}

QString Describe(const std::vector<Finding> &findings)
{
    QStringList lines;
    for (const Finding &f : findings)
        lines << QStringLiteral("%1: %2 \"%3\" is %4 px in %5 px").arg(f.window, f.control, f.text).arg(f.textWidth).arg(f.roomWidth);
    return lines.join(QLatin1Char('\n'));
}

} // namespace TextFit
