// A document's own values: what the user gives for a nutrient of a recipe or
// diet (per a weight of it) and how that meets the value its rows summed to.
// The open document's total and the calculator of saved documents both apply
// these, so a document reads the same open and used as an ingredient.
#pragma once

#include "values/NutVal.h"

#include <cstdint>

class Composition;
class Nutrients;

namespace OwnValues {

// Indices and ratios (the glycaemic index and its bounds, the nitrogen factor)
// describe the food, not an amount of it: they never scale with a weight.
bool ScalesWithWeight(int32_t id);

// Whether the catalogue holds the id as a presence (an allergen: Yes, No, Trace).
bool IsPresence(const Nutrients *catalogue, int32_t id);

// The value a total of `weight` grams takes for an id it holds as `current`,
// when the user gives `given` per `per` grams of it. The given value is scaled
// to the total (a presence by its own arithmetic, in which a trace stays a
// trace); a status the total holds is merged with it, the held one first. A
// trace of a presence stands whatever the rows summed to, unless they hold it
// for certain (Yes).
NutVal Next(NutVal given, NutVal current, NutVal weight, NutVal per, bool scales, bool presence);

// Sets the id of the total to the value Next gives for it and marks it
// overridden. The weight (id 0) is never written: it is what `per` refers to.
// False, with nothing changed, for the weight and ids without a slot.
bool Apply(Composition &total, const Nutrients *catalogue, int32_t id, NutVal given, NutVal per);

} // namespace OwnValues
