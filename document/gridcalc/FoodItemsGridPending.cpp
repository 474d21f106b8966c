// Members whose owners have not landed yet, in their least form: each answers
// "nothing" (no rows, no values, no profile) and does no work. An owner that
// lands removes its members from this file.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "values/NutVal.h"
