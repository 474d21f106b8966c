// Least forms of the view members still to be built: each owner deletes its
// members from this file as it builds them.
#include "ui/grid/widgets/GridViewParts.h"

#include <QLineEdit>

// ---- Painting, look and geometry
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
