// Least forms of the model members still to be built: each owner deletes its
// members from this file as it builds them.
#include "ui/grid/GridModelImpl.h"

QString GridModel::BlockText(int32_t, int32_t, int32_t, int32_t) const { return {}; }
void GridModel::SetBlockText(int32_t, int32_t, int32_t, int32_t, const QString &) {}
VariantArray GridModel::BlockArray(int32_t, int32_t, int32_t, int32_t) const { return {}; }
void GridModel::SetBlockArray(int32_t, int32_t, int32_t, int32_t, const VariantArray &) {}
QString GridModel::Clip() const { return {}; }
void GridModel::SetClip(const QString &) {}
void GridModel::Clear(int16_t, int16_t) {}
bool GridModel::IsRowShown(int32_t row) const { return !RowHidden(row); }
int16_t GridModel::IsCollapsed(int32_t) const { return GridCodes::OutlineExpanded; }
void GridModel::SetIsCollapsed(int32_t, int16_t) {}
bool GridModel::IsRowSelected(int32_t) const { return false; }
void GridModel::SetIsRowSelected(int32_t, bool) {}
void GridModel::Sort(int16_t, int32_t, int32_t) {}
void GridModel::SetRedraw(int16_t mode) { d->redraw = mode; }
