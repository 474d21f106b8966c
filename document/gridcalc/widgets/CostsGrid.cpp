// The costs grid: ten rows of five columns under a fixed caption row.
#include "document/gridcalc/widgets/CostsGrid.h"

#include "document/gridcalc/widgets/ToolWindowSupport.h"

#include "common/widgets/DialogPreparation.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>

namespace {

// Counts the caption row, so the table widget itself gets one row fewer.
constexpr int kRows = 10;
constexpr int kCols = 5;

} // namespace

CostsGrid::CostsGrid(QWidget *parent) : QWidget(parent), mCosts(new QTableWidget(this))
{
    setObjectName(QStringLiteral("CostsGrid"));
    mCosts->setObjectName(QStringLiteral("Costs"));
    mCosts->verticalHeader()->setVisible(false);
    ReadProperties();
}

void CostsGrid::ReadProperties()
{
    // The caption row is the grid's header; the other nine rows are cells.
    mCosts->setRowCount(kRows - 1);
    // The column count must be set before the captions, because QTableWidget drops labels beyond
    // its existing columns.
    mCosts->setColumnCount(kCols);
    mCosts->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Cost ($)"), QStringLiteral("Quantity"),
                                       QStringLiteral("Measure"), QStringLiteral("EP factor")});
    const QStringList sample{QStringLiteral("raw mat name 1"), QStringLiteral("$1.209"), QStringLiteral("5"),
                             QStringLiteral("kg"), QStringLiteral("100%")};
    // The table takes ownership of each item and deletes the one it replaces, so calling this
    // again leaks nothing.
    for (int col = 0; col < kCols; ++col)
        mCosts->setItem(0, col, new QTableWidgetItem(sample[col]));
}

// Rows are numbered with the caption as row 0, so row 3 here is row 2 of the table. A cell that
// was never filled has no item and reads as empty text.
QString CostsGrid::TextMatrix(int row, int col) const
{
    if (row == 0) {
        const QTableWidgetItem *caption = mCosts->horizontalHeaderItem(col);
        return caption ? caption->text() : QString();
    }
    const QTableWidgetItem *cell = mCosts->item(row - 1, col);
    return cell ? cell->text() : QString();
}

int CostsGrid::Rows() const
{
    // Adds the caption row back: nine table rows give 10.
    return mCosts->rowCount() + 1;
}

int CostsGrid::Cols() const
{
    return mCosts->columnCount();
}

void CostsGrid::DisableUI()
{
    GridTools::DisableWindowAndControls(this);
}

void CostsGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the table, so it is fitted to the widget by hand at each resize.
    mCosts->setGeometry(rect());
}

void CostsGrid::changeEvent(QEvent *event)
{
    // The container's font reaches the grid and its cells.
    if (event->type() == QEvent::FontChange) {
        // Works on copies of the fonts; without a parent, the widget's own font serves as the
        // source too.
        QFont own = font();
        const QFont container = parentWidget() ? parentWidget()->font() : font();
        GlobalX::CopyAmbientFont(&own, &container);
        GlobalX::ApplyFontToControl(mCosts, &own, window());
    }
    QWidget::changeEvent(event);
}

EditCostsFrm::EditCostsFrm(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("EditCostsFrm"));
    setWindowTitle(QStringLiteral("Costs"));
    mGrid = new CostsGrid(this);
    // The size must be fixed before the grid takes its geometry from rect(). As the window can't
    // be resized afterwards, fitting the grid once is enough.
    setFixedSize(GridTools::Px(6600), GridTools::Px(3300));
    mGrid->setGeometry(rect());
}
