// How a nutrient value is kept in a table as two nullable columns, Value and Status:
// a known amount in Value, a status code in Status, unknown and partial values as
// both Null. Reading takes only what the system itself writes: a negative Value or a
// Status that is not one of the defined codes reads as unknown.
#pragma once

#include "values/NutVal.h"

#include "common/Variant.h"

namespace CalcFunctions {

struct StoredNutVal {
    Variant Value;  // a Single, or Null
    Variant Status; // a Long code (1 for Yes, 13 for NA ...), or Null
};

StoredNutVal NutValToStored(NutVal value);
NutVal NutValFromStored(const Variant &value, const Variant &status);

} // namespace CalcFunctions
