// Least forms of the view members still to be built: each owner deletes its
// members from this file as it builds them.
#include "ui/grid/widgets/GridViewParts.h"

#include <QLineEdit>

// ---- Painting, look and geometry
bool GridView::viewportEvent(QEvent *event) { return QAbstractItemView::viewportEvent(event); }

