// The data-source list on the grid: one column, no header, a flat check box on
// every listed row and none on the filler rows that fill the view below them.
// The grid neither edits nor toggles: clicks and Space toggle through the list,
// and the grid's own navigation is kept off the filler rows.
#include "pickers/widgets/DatasourceSelListBox2.h"

#include "common/widgets/WindowPlacementUi.h"
#include "datasources/Server.h"
#include "pickers/SelectorRows.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kHoverTickMs = 100;


// The border: a one-pixel line round the control, blind to the mouse.
class BorderShape : public QWidget {
public:
    explicit BorderShape(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QApplication::palette().color(QPalette::Inactive, QPalette::Mid));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

DatasourceSelListBox2::DatasourceSelListBox2(QWidget *parent)
    : UserControl(QStringLiteral("DataSourceSelListBox"), parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    rect_ = new BorderShape(this);
    rect_->setObjectName(QStringLiteral("rect"));

    grid_ = new GridView(this);
    grid_->setObjectName(QStringLiteral("grid"));
    GridModel *model = grid_->Model();
    model->SetFixedRows(0);
    model->SetFixedCols(0);
    model->SetCols(1);
    model->SetRows(0);
    model->SetEditable(false);
    grid_->SetAppearance(0);
    grid_->SetBorderStyle(0);
    grid_->SetGridLines(0);
    grid_->SetHighLight(1);
    grid_->SetFocusRect(0);
    grid_->SetExtendLastCol(true);
    grid_->SetScrollBars(0);
    const QColor window = QApplication::palette().color(QPalette::Base);
    grid_->SetBackColor(window);
    grid_->SetBackColorBkg(window);
    grid_->SetBackColorSel(focusSelBack_);
    focusSelFore_ = grid_->ForeColorSel();
    rect_->lower();
    grid_->installEventFilter(this);

    mouseTimer_ = new QTimer(this);
    mouseTimer_->setObjectName(QStringLiteral("MouseTimer"));
    mouseTimer_->setInterval(kHoverTickMs);
    connect(mouseTimer_, &QTimer::timeout, this,
            [this] { Guard(QStringLiteral("MouseTimer_Timer"), [this] { hoverTick(); }); });
    mouseTimer_->start();

    connect(model, &GridModel::BeforeRowColChange, this,
            [this](int32_t, int32_t, int32_t newRow, int32_t, bool &cancel) {
                Guard(QStringLiteral("grid_BeforeRowColChange"), [&] {
                    if (newRow >= ListCount())
                        cancel = true;
                });
            });
    connect(model, &GridModel::Compare, this, [this](int32_t row1, int32_t row2, int32_t &cmp) {
        cmp = CompareSelectorNames(List(row1), row1, List(row2), row2);
    });
    connect(grid_, &GridView::Click, this, [this] {
        Guard(QStringLiteral("grid_Click"), [this] {
            const int32_t row = grid_->MouseRow();
            if (row >= 0 && row < ListCount())
                toggle(row);
        });
    });
    connect(grid_, &GridView::KeyPress, this, [this](int &keyAscii) {
        Guard(QStringLiteral("grid_KeyPress"), [this, keyAscii] {
            const int32_t current = ListIndex();
            if (keyAscii == ' ' && current >= 0 && current < ListCount())
                toggle(current);
        });
    });
}

void DatasourceSelListBox2::ReadProperties(const PropertyBag &)
{
    // Nothing is saved with the host: every list starts alike, and empty.
    refill();
}

// ---- Rows

QString DatasourceSelListBox2::List(int32_t index) const
{
    return grid_->Model()->TextMatrix(index, 0);
}

void DatasourceSelListBox2::SetList(int32_t index, const QString &text)
{
    GridModel *model = grid_->Model();
    if (index >= model->Rows())
        model->SetRows(index + 1);
    model->SetTextMatrix(index, 0, text);
    model->SetCellChecked(index, 0, text.isEmpty() ? GridCodes::NoCheckbox : GridCodes::FlatUnchecked);
}

int32_t DatasourceSelListBox2::ListIndex() const
{
    return grid_->Model()->Row();
}

void DatasourceSelListBox2::SetListIndex(int32_t index)
{
    grid_->Model()->SetRow(index);
}

int32_t DatasourceSelListBox2::ItemData(int32_t index) const
{
    return grid_->Model()->RowData(index).ToInt32();
}

void DatasourceSelListBox2::SetItemData(int32_t index, int32_t value)
{
    grid_->Model()->SetRowData(index, value);
}

void DatasourceSelListBox2::Clear()
{
    GridModel *model = grid_->Model();
    for (int32_t r = 0; r < model->Rows(); ++r) {
        model->SetTextMatrix(r, 0, QString());
        model->SetCellChecked(r, 0, GridCodes::NoCheckbox);
    }
}

int32_t DatasourceSelListBox2::ListCount() const
{
    const GridModel *model = grid_->Model();
    for (int32_t r = model->Rows() - 1; r >= 0; --r)
        if (!model->TextMatrix(r, 0).isEmpty())
            return r + 1;
    return 0;
}

QString DatasourceSelListBox2::Text() const
{
    const int32_t current = ListIndex();
    return current >= 0 && current < ListCount() ? List(current) : QString();
}

void DatasourceSelListBox2::SetText(const QString &text)
{
    const int32_t current = ListIndex();
    if (current >= 0 && current < ListCount())
        SetList(current, text);
}

bool DatasourceSelListBox2::Selected(int32_t index) const
{
    return grid_->Model()->CellChecked(index, 0) == GridCodes::FlatChecked;
}

void DatasourceSelListBox2::SetSelected(int32_t index, bool ticked)
{
    grid_->Model()->SetCellChecked(index, 0, ticked ? GridCodes::FlatChecked : GridCodes::FlatUnchecked);
}

// ---- Binding and filling

void DatasourceSelListBox2::setDB(DBClass *session)
{
    db_ = session;
    Guard(QStringLiteral("FillListWithDataSources"), [this] { refill(); });
}

void DatasourceSelListBox2::refill()
{
    Clear();
    if (!db_)
        return;
    int32_t country = -1;
    FillListWithDataSources(grid_, db_, nullptr, country);
}

void DatasourceSelListBox2::FillListWithDataSources(QObject *, DBClass *currentDB, QVector<int32_t> *hidden,
                                                    int32_t &country)
{
    QVector<int32_t> ticked;
    for (int32_t i = 0; i < ListCount(); ++i)
        if (Selected(i))
            ticked.push_back(ItemData(i));
    QVector<int32_t> working = hidden ? *hidden : QVector<int32_t>();
    GridModel *model = grid_->Model();
    model->SetRows(0);
    const QVector<InstalledDataSource> installed = InstalledDataSourcesOf(SharedServer());
    QVector<SelectorRow> rows;
    if (!FillSelectorRows(SharedServer() ? &installed : nullptr, ticked, working,
                          DataSourceOfferRulesFor(currentDB, country), rows))
        return;
    for (const SelectorRow &row : rows) {
        SetList(ListCount(), row.text);
        newIndex_ = ListCount() - 1;
        SetItemData(newIndex_, row.id);
        SetSelected(newIndex_, row.ticked);
    }
    // The grid's custom sort asks the name comparison for each pair of rows.
    model->Sort(GridCodes::SortCustom, 0, 0);
    padRows();
    if (hidden)
        *hidden = working;
}

// ---- Layout and filler rows

void DatasourceSelListBox2::setIsBorder(bool on)
{
    isBorder_ = on;
    Guard(QStringLiteral("UserControl_Resize"), [this] { Layout(); });
}

void DatasourceSelListBox2::Layout()
{
    const int x = isBorder_ ? 2 : 0;
    const int y = 2;
    rect_->setGeometry(0, 0, width(), height());
    rect_->setVisible(isBorder_);
    grid_->setGeometry(x, y, std::max(0, width() - 2 * x), std::max(0, height() - 2 * y));
    padRows();
}

void DatasourceSelListBox2::padRows()
{
    grid_->ApplyPendingResize();
    GridModel *model = grid_->Model();
    if (model->Rows() == 0)
        model->SetRows(1);
    int32_t r = model->Rows() - 1;
    while (r > 0 && List(r).isEmpty() && !grid_->RowIsVisible(r))
        --r;
    if (grid_->RowIsVisible(r)) {
        while (grid_->RowIsVisible(r)) {
            if (r == model->Rows() - 1)
                model->SetRows(model->Rows() + 1);
            ++r;
        }
    }
    if (model->Rows() != r + 1)
        model->SetRows(r + 1);
    bool rowBelowView = false;
    for (int32_t i = 0; i + 1 < model->Rows() && !rowBelowView; ++i)
        rowBelowView = !List(i).isEmpty() && !grid_->RowIsVisible(i + 1);
    const int16_t bars = rowBelowView ? 2 : 0;
    if (grid_->ScrollBars() != bars)
        grid_->SetScrollBars(bars);
}

// ---- The user's toggles, focus and hover

void DatasourceSelListBox2::toggle(int32_t row)
{
    SetSelected(row, !Selected(row));
    grid_->viewport()->repaint();
    emit Click();
}

bool DatasourceSelListBox2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid_) {
        if (event->type() == QEvent::FocusIn) {
            grid_->SetBackColorSel(focusSelBack_);
            grid_->SetForeColorSel(focusSelFore_);
        } else if (event->type() == QEvent::FocusOut) {
            // The current row stands out only while the list has the focus.
            grid_->SetBackColorSel(grid_->BackColor());
            grid_->SetForeColorSel(grid_->ForeColor());
        }
    }
    return UserControl::eventFilter(watched, event);
}

void DatasourceSelListBox2::hoverTick()
{
    const int32_t mouseRow = grid_->MouseRow();
    const bool over = mouseRow >= 0 && mouseRow < ListCount() && grid_->MouseCol() == 0;
    GridModel *model = grid_->Model();
    const QColor plain = grid_->BackColor();
    for (int32_t r = 0; r < model->Rows(); ++r) {
        const QColor wanted = over && r == mouseRow ? hoverColour_ : plain;
        QColor now = model->CellBackColor(r, 0);
        if (!now.isValid())
            now = plain;
        if (now != wanted)
            model->SetCellBackColor(r, 0, wanted);
    }
    // Nothing starts the timer again: the highlight ends with the pointer's first absence.
    if (!over)
        mouseTimer_->stop();
}

void DatasourceSelListBox2::DisableUI()
{
    mouseTimer_->stop();
    UserControl::DisableUI();
}
