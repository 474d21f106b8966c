// The calculated nutrients (ids 1000 and up): energy from each source, percentages
// of energy and of fat, fatty-acid and sugar sums, other energy and carbohydrate
// formulas, kilocalories, glycaemic index and load with their ratings, advisory
// tests and allergen groups. Never stored: computed from a value array on every
// request, with the value arithmetic, so unknown, partial and status values flow
// through every formula.
#pragma once

#include "values/NutVal.h"

#include <span>

class NutList;

namespace CalcFunctions {

// The value of a calculated id from the stored values of the array (and other
// calculated ids); an id without a formula is unknown. Stored ids read along the
// way are recorded in the tracking list when one is given.
NutVal CalcNutrient(std::span<const NutVal> values, int32_t id, NutList *tracking);

// The energy parts (protein, fat, carbohydrate, alcohol, fibre) do not exceed the
// total energy by more than 10 %; the percentages of energy need it.
bool IsEnergySumPlausible(std::span<const NutVal> values);

// The long-chain omega-3 equivalence factor: the machine-wide setting
// "LCN3EquivFactor", read once (locale-independently; anything but a positive
// number gives 0.15) and kept for the run.
float LCN3EquivFactor();
// Forgets the kept factor, so that the next use reads the setting again.
void ResetLCN3EquivFactor();

} // namespace CalcFunctions
