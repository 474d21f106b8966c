// Least forms of the view members still to be built: each owner deletes its
// members from this file as it builds them.
#include "ui/grid/widgets/GridViewParts.h"

#include <QLineEdit>

// ---- Painting, look and geometry
void GridView::connectModel() {}
void GridView::paintCell(QPainter &, int32_t, int32_t, const QRect &) {}
QColor GridView::BackColor() const { return {}; }
void GridView::SetBackColor(const QColor &) {}
QColor GridView::ForeColor() const { return {}; }
void GridView::SetForeColor(const QColor &) {}
QColor GridView::BackColorAlternate() const { return {}; }
void GridView::SetBackColorAlternate(const QColor &) {}
QColor GridView::BackColorFixed() const { return {}; }
void GridView::SetBackColorFixed(const QColor &) {}
QColor GridView::ForeColorFixed() const { return {}; }
void GridView::SetForeColorFixed(const QColor &) {}
QColor GridView::BackColorBkg() const { return {}; }
void GridView::SetBackColorBkg(const QColor &) {}
QColor GridView::BackColorSel() const { return {}; }
void GridView::SetBackColorSel(const QColor &) {}
QColor GridView::ForeColorSel() const { return {}; }
void GridView::SetForeColorSel(const QColor &) {}
QColor GridView::GridColor() const { return {}; }
void GridView::SetGridColor(const QColor &) {}
QColor GridView::GridColorFixed() const { return {}; }
void GridView::SetGridColorFixed(const QColor &) {}
int16_t GridView::GridLines() const { return 1; }
void GridView::SetGridLines(int16_t) {}
int16_t GridView::GridLinesFixed() const { return 1; }
void GridView::SetGridLinesFixed(int16_t) {}
int16_t GridView::GridLineWidth() const { return 1; }
void GridView::SetGridLineWidth(int16_t) {}
int16_t GridView::Appearance() const { return 1; }
void GridView::SetAppearance(int16_t) {}
int16_t GridView::BorderStyle() const { return 1; }
void GridView::SetBorderStyle(int16_t) {}
int16_t GridView::HighLight() const { return 1; }
void GridView::SetHighLight(int16_t) {}
bool GridView::ExtendLastCol() const { return false; }
void GridView::SetExtendLastCol(bool) {}
bool GridView::OwnerDraw() const { return false; }
void GridView::SetOwnerDraw(bool) {}
int32_t GridView::TopRow() const { return mTopRow; }
void GridView::SetTopRow(int32_t) {}
int32_t GridView::LeftCol() const { return mLeftCol; }
void GridView::SetLeftCol(int32_t) {}
int32_t GridView::BottomRow() const { return mTopRow; }
int32_t GridView::RightCol() const { return mLeftCol; }
void GridView::ShowCell(int32_t, int32_t) {}
bool GridView::RowIsVisible(int32_t) const { return false; }
bool GridView::ColIsVisible(int32_t) const { return false; }
double GridView::CellLeft() { return 0; }
double GridView::CellTop() { return 0; }
double GridView::CellWidth() { return 0; }
double GridView::CellHeight() { return 0; }
QRect GridView::CellRectPixels(int32_t, int32_t) const { return {}; }
bool GridView::HitTest(const QPoint &, int32_t &row, int32_t &col) const
{
    row = col = -1;
    return false;
}
bool GridView::OutlineButtonAt(const QPoint &, int32_t &row) const
{
    row = -1;
    return false;
}
int GridView::RowHeightPixels(int32_t) const { return 20; }
int GridView::ColWidthPixels(int32_t col) const { return TwipsToPixelsX(mModel->ColWidth(col)); }
QRect GridView::visualRect(const QModelIndex &) const { return {}; }
void GridView::scrollTo(const QModelIndex &, ScrollHint) {}
QModelIndex GridView::indexAt(const QPoint &) const { return {}; }
QModelIndex GridView::moveCursor(CursorAction, Qt::KeyboardModifiers) { return {}; }
int GridView::horizontalOffset() const { return 0; }
int GridView::verticalOffset() const { return 0; }
bool GridView::isIndexHidden(const QModelIndex &) const { return false; }
void GridView::setSelection(const QRect &, QItemSelectionModel::SelectionFlags) {}
QRegion GridView::visualRegionForSelection(const QItemSelection &) const { return {}; }
void GridView::paintEvent(QPaintEvent *) {}
void GridView::resizeEvent(QResizeEvent *event) { QAbstractItemView::resizeEvent(event); }
void GridView::scrollContentsBy(int, int) {}
void GridView::updateGeometries() { QAbstractItemView::updateGeometries(); }
bool GridView::viewportEvent(QEvent *event) { return QAbstractItemView::viewportEvent(event); }

// ---- Mouse, keys, resizing and dragging
int32_t GridView::MouseRow() const { return -1; }
int32_t GridView::MouseCol() const { return -1; }
int16_t GridView::AllowUserResizing() const { return 0; }
void GridView::SetAllowUserResizing(int16_t) {}
int16_t GridView::OLEDragMode() const { return 0; }
void GridView::SetOLEDragMode(int16_t) {}
void GridView::AutoSize(int32_t, int32_t) {}
void GridView::mousePressEvent(QMouseEvent *event) { QAbstractItemView::mousePressEvent(event); }
void GridView::mouseMoveEvent(QMouseEvent *event) { QAbstractItemView::mouseMoveEvent(event); }
void GridView::mouseReleaseEvent(QMouseEvent *event) { QAbstractItemView::mouseReleaseEvent(event); }
void GridView::mouseDoubleClickEvent(QMouseEvent *event) { QAbstractItemView::mouseDoubleClickEvent(event); }
void GridView::keyPressEvent(QKeyEvent *event) { QAbstractItemView::keyPressEvent(event); }
void GridView::keyReleaseEvent(QKeyEvent *event) { QAbstractItemView::keyReleaseEvent(event); }
void GridView::focusInEvent(QFocusEvent *event) { QAbstractItemView::focusInEvent(event); }
void GridView::focusOutEvent(QFocusEvent *event) { QAbstractItemView::focusOutEvent(event); }

// ---- In-cell editor
bool GridView::EditCell() { return false; }
bool GridView::IsEditing() const { return false; }
QString GridView::EditText() const { return {}; }
void GridView::SetEditText(const QString &) {}
void GridView::SetEditSelection(int, int) {}
void GridView::FinishEditing(bool) {}
bool GridView::eventFilter(QObject *watched, QEvent *event) { return QAbstractItemView::eventFilter(watched, event); }
