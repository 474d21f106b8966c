// Tables on the surface: format strings, caption and body texts, cell marks.
#include "reports/surface/PrintSurface.h"

void PrintSurface::setTableSep(const QString &separators) { tableSep_ = separators; }
void PrintSurface::StartTable() {}
void PrintSurface::AddTable(const QString &, const QString &, const QString &, const QColor &, const QColor &, bool) {}
QVariant PrintSurface::TableCell(TableCellSetting, int32_t, int32_t) const { return {}; }
void PrintSurface::setTableCell(TableCellSetting, int32_t, int32_t, const QVariant &) {}
void PrintSurface::EndTable() {}
