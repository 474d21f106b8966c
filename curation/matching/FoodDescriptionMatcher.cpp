// One run of the food-description matcher: the description normalised, scored
// against each data source in passes (as written, once for each phrase rule it
// holds, once without its droppable terms), every matched base food ranked and
// sorted into the result lists, and the best candidates split off.
#include "curation/matching/MapFDDFoodsBuilder.h"

#include "datasources/cxsdrv.h"

MapFDDFoodsBuilder::MapFDDFoodsBuilder() = default;
MapFDDFoodsBuilder::~MapFDDFoodsBuilder() = default;
