// The grid list box: item i is row i of the grid's only column, rows are fitted
// to the visible area after every layout and fill, the grid's own navigation is
// kept off the filler rows, and a timer follows the pointer for the hover colour.
#include "ui/controls/ListBoxEx.h"

#include "common/CxError.h"
#include "common/VirtualKeys.h"
#include "common/widgets/UxThemeMod.h"
#include "common/widgets/WindowPlacementUi.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kHoverTickMs = 100;
// Pixels between the frame's line and the grid.
constexpr int kFrameGap = 2;
const QColor kSelectionBar(150, 150, 150);
const QColor kHover(230, 230, 230);

// The frame around the list: a line of its own width in its own colour, under
// the grid and blind to the mouse.
class FrameShape : public QWidget {
public:
    explicit FrameShape(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    int BorderWidth() const { return borderWidth_; }
    QColor BorderColour() const { return colour_; }
    void SetBorderColour(const QColor &colour)
    {
        colour_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect();
        const int w = borderWidth_;
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), colour_);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour_);
        p.fillRect(QRect(r.left(), r.top(), w, r.height()), colour_);
        p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour_);
    }

private:
    int borderWidth_ = 1;
    QColor colour_{QApplication::palette().color(QPalette::Highlight)};
};

} // namespace

ListBoxEx::ListBoxEx(QWidget *parent) : ListBoxEx(parent, Flavour{}) {}

ListBoxEx::ListBoxEx(QWidget *parent, const Flavour &flavour)
    : UserControl(QStringLiteral("ListBoxEx"), parent), flavour_(flavour)
{
    const QColor window = QApplication::palette().color(QPalette::Base);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    if (flavour_.framed) {
        auto *frame = new FrameShape(this);
        frame->setObjectName(QStringLiteral("rect"));
        rect_ = frame;
    }

    grid_ = new GridView(this);
    grid_->setObjectName(QStringLiteral("grid"));
    GridModel *model = grid_->Model();
    model->SetFixedRows(0);
    model->SetFixedCols(0);
    model->SetCols(1);
    model->SetSelectionMode(3);
    grid_->SetAppearance(0);
    grid_->SetBorderStyle(0);
    grid_->SetHighLight(1);
    grid_->SetGridLines(0);
    grid_->SetExtendLastCol(true);
    grid_->SetScrollBars(0);
    grid_->SetBackColor(window);
    grid_->SetBackColorBkg(window);
    grid_->SetForeColorSel(QApplication::palette().color(QPalette::HighlightedText));
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPointSizeF(8.25);
    grid_->setFont(designFont);
    if (rect_)
        rect_->lower();

    mouseTimer_ = new QTimer(this);
    mouseTimer_->setObjectName(QStringLiteral("MouseTimer"));
    mouseTimer_->setInterval(kHoverTickMs);
    connect(mouseTimer_, &QTimer::timeout, this, [this] { Guard(QStringLiteral("MouseTimer_Timer"), [this] { hoverTick(); }); });
    mouseTimer_->start();

    connect(model, &GridModel::BeforeRowColChange, this,
            [this](int32_t, int32_t, int32_t newRow, int32_t, bool &cancel) {
                Guard(QStringLiteral("grid_BeforeRowColChange"), [&] { guardNavigation(newRow, cancel); });
            });
    connect(model, &GridModel::RowColChange, this,
            [this] { Guard(QStringLiteral("grid_RowColChange"), [this] { adoptGridRow(); }); });
    // Ctrl and Shift would select more rows in the grid's list mode: the bar
    // stays on the current row alone.
    connect(model, &GridModel::SelChange, this,
            [this] { Guard(QStringLiteral("grid_SelChange"), [this] { showBarOnCurrentRow(); }); });
    connect(grid_, &GridView::MouseMove, this, [this](int, int, double, double) {
        Guard(QStringLiteral("Grid_MouseMove"), [this] {
            if (flavour_.hoverRestarts && !mouseTimer_->isActive())
                mouseTimer_->start();
        });
    });
    connect(grid_, &GridView::MouseDown, this, [this](int button, int, double, double) {
        Guard(QStringLiteral("grid_MouseDown"), [this, button] { gridMouseDown(button); });
    });
    connect(grid_, &GridView::KeyDown, this, [this](int &keyCode, int) {
        Guard(QStringLiteral("grid_KeyDown"), [this, &keyCode] { gridKeyDown(keyCode); });
    });
}

// ---- Set-up and layout

void ListBoxEx::SetUpGrid()
{
    GridModel *model = grid_->Model();
    model->SetRows(0);
    grid_->SetBackColorBkg(grid_->BackColor());
    QFont f = grid_->font();
    f.setBold(false);
    grid_->setFont(f);
    grid_->SetBackColorSel(kSelectionBar);
    grid_->SetFocusRect(0);
    hoverColour_ = kHover;
    newIndex_ = -1;
}

void ListBoxEx::ReadProperties(const PropertyBag &)
{
    SetUpGrid();
    // Every row one height: half as high again as a line of text.
    const double textTwips = double(QFontMetrics(font()).height()) * Win32API::TwipsPerPixelY();
    grid_->SetRowHeightMin(int32_t(std::nearbyint(1.5 * textTwips)));
    if (auto *frame = static_cast<FrameShape *>(rect_))
        frame->SetBorderColour(UxThemeMod::ThemeBorderColour());
}

void ListBoxEx::Layout()
{
    int inset = 0;
    if (auto *frame = static_cast<FrameShape *>(rect_)) {
        frame->setGeometry(0, 0, width(), height());
        inset = frame->BorderWidth() + kFrameGap;
    }
    grid_->setGeometry(inset, inset, std::max(0, width() - 2 * inset), std::max(0, height() - 2 * inset));
    FitRows();
}

void ListBoxEx::FitRows()
{
    grid_->ApplyPendingResize();
    GridModel *model = grid_->Model();
    if (model->Rows() == 0)
        model->SetRows(1);
    // Skip the filler rows below the visible area.
    int32_t r = model->Rows() - 1;
    while (r > 0 && !grid_->RowIsVisible(r) && model->TextMatrix(r, 0).isEmpty())
        --r;
    // Fill the visible area, ending on the first row below it.
    if (grid_->RowIsVisible(r)) {
        while (grid_->RowIsVisible(r)) {
            if (r == model->Rows() - 1)
                model->SetRows(model->Rows() + flavour_.growBy);
            ++r;
        }
    }
    if (flavour_.trimsFillers && model->Rows() != r + 1)
        model->SetRows(r + 1);

    bool itemBelowView = false;
    for (int32_t i = 0; i + 1 < model->Rows() && !itemBelowView; ++i)
        itemBelowView = !model->TextMatrix(i, 0).isEmpty() && !grid_->RowIsVisible(i + 1);
    const int16_t bars = itemBelowView ? 2 : 0;
    if (grid_->ScrollBars() != bars)
        grid_->SetScrollBars(bars);
    showBarOnCurrentRow();
}

// ---- Items

QString ListBoxEx::List(int32_t index) const
{
    return grid_->Model()->TextMatrix(index, 0);
}

void ListBoxEx::SetList(int32_t index, const QString &text)
{
    GridModel *model = grid_->Model();
    if (index >= model->Rows())
        model->SetRows(index + 1);
    WriteRow(index, text);
}

void ListBoxEx::WriteRow(int32_t index, const QString &text)
{
    grid_->Model()->SetTextMatrix(index, 0, text);
}

int32_t ListBoxEx::ItemData(int32_t index) const
{
    return grid_->Model()->RowData(index).ToInt32();
}

void ListBoxEx::SetItemData(int32_t index, int32_t value)
{
    grid_->Model()->SetRowData(index, value);
}

void ListBoxEx::Clear()
{
    for (int32_t i = 0; i < grid_->Model()->Rows(); ++i)
        WriteRow(i, QString());
    FitRows();
}

void ListBoxEx::AddItem(const QString &item)
{
    SetList(ListCount(), item);
    newIndex_ = ListCount() - 1;
    FitRows();
}

int32_t ListBoxEx::ListCount() const
{
    const GridModel *model = grid_->Model();
    for (int32_t r = model->Rows() - 1; r >= 0; --r)
        if (!model->TextMatrix(r, 0).isEmpty())
            return r + 1;
    return 0;
}

QString ListBoxEx::Text() const
{
    const int32_t current = ListIndex();
    return current >= 0 && current <= ListCount() - 1 ? List(current) : QString();
}

// ---- The current item

int32_t ListBoxEx::ListIndex() const
{
    return noCurrentRow_ ? -1 : grid_->Model()->Row();
}

void ListBoxEx::SetListIndex(int32_t index)
{
    if (index < -1)
        throw CxError(CxErr::InvalidPropertyValue);
    if (index == ListIndex())
        return;
    if (index == -1) {
        noCurrentRow_ = true;
        Guard(QStringLiteral("grid_RowColChange"), [this] { currentRowChanged(); });
        return;
    }
    GridModel *model = grid_->Model();
    // Past the last item the navigation guard refuses it; past the last row too.
    if (index > ListCount() - 1)
        return;
    if (index == model->Row())
        Guard(QStringLiteral("grid_RowColChange"), [this] { adoptGridRow(); });
    else
        model->SetRow(index);
}

void ListBoxEx::guardNavigation(int32_t newRow, bool &cancel)
{
    if (newRow > ListCount() - 1)
        cancel = true;
}

void ListBoxEx::currentRowChanged()
{
    showBarOnCurrentRow();
    if (flavour_.clicksOnRowChange)
        emit Click();
}

void ListBoxEx::adoptGridRow()
{
    noCurrentRow_ = false;
    currentRowChanged();
}

void ListBoxEx::gridMouseDown(int button)
{
    // A press on the row where the grid would start moves nothing in the grid,
    // yet picks that item.
    const int32_t row = grid_->Model()->Row();
    if (noCurrentRow_ && button == 1 && row >= 0 && grid_->MouseRow() == row && row <= ListCount() - 1)
        adoptGridRow();
}

void ListBoxEx::gridKeyDown(int &keyCode)
{
    // The first arrow into a list without a current item picks the item the
    // grid starts on, as a list box picks its first item.
    if (!noCurrentRow_)
        return;
    switch (keyCode) {
    case VirtualKey::Up:
    case VirtualKey::Down:
    case VirtualKey::PageUp:
    case VirtualKey::PageDown:
        keyCode = 0;
        if (grid_->Model()->Row() >= 0 && grid_->Model()->Row() <= ListCount() - 1)
            adoptGridRow();
        break;
    default:
        break;
    }
}

void ListBoxEx::showBarOnCurrentRow()
{
    if (syncingBar_)
        return;
    syncingBar_ = true;
    GridModel *model = grid_->Model();
    const int32_t current = noCurrentRow_ ? -1 : model->Row();
    for (int32_t r = 0; r < model->Rows(); ++r)
        if (model->IsRowSelected(r) != (r == current))
            model->SetIsRowSelected(r, r == current);
    syncingBar_ = false;
}

// ---- Hover

void ListBoxEx::hoverTick()
{
    const int32_t row = grid_->MouseRow();
    if (row >= ListCount() || row < 0 || grid_->MouseCol() != 0) {
        paintHover(-1);
        mouseTimer_->stop();
        return;
    }
    paintHover(row);
}

// Only cells whose colour must change are written, so an idle list repaints
// nothing.
void ListBoxEx::paintHover(int32_t hoverRow)
{
    GridModel *model = grid_->Model();
    const QColor plain = grid_->BackColor();
    for (int32_t r = 0; r < model->Rows(); ++r) {
        const QColor wanted = r == hoverRow ? hoverColour_ : plain;
        QColor now = model->CellBackColor(r, 0);
        if (!now.isValid())
            now = plain;
        if (now != wanted)
            model->SetCellBackColor(r, 0, wanted);
    }
}
