// The older data-source list's refill of a checked list: the installed data
// sources a database may choose, ticks carried over by id, and the ticked ids
// that got no row handed back for the next fill.
#pragma once

#include "dbadmin/browser/CXListModule.h"

#include <cstdint>

class DBClass;
class ObjectListControl;

namespace DataSourceSelFill {

// Refills lb. Without currentDB only the remembered and ticked sources are
// listed; a country above 0 keeps that country's sources (and those above
// 1024 of no country); -1 puts the country's abbreviation before each name.
// Ticked sources always keep their row. hidden is replaced by the ticked ids
// that got no row; without the shared server lb is only cleared and hidden
// left as it was.
void xxxxFillListWithDataSources(ObjectListControl &lb, DBClass *currentDB, CXListModule::RememberedTicks *hidden,
                                 int32_t country);

} // namespace DataSourceSelFill

#include <QRect>

namespace DataSourceSelFill {

// Where the checked list's inner list lies in a control of that inner size:
// without a border it reaches one pixel past each edge, so its own border is
// out of sight; the horizontal pixel size serves both axes.
QRect InnerListPlace(int innerWidth, int innerHeight, bool isBorder, int unitsPerPixel);

} // namespace DataSourceSelFill
