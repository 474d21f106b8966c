// How close a recipe's total comes to nutrient targets per 100 g: the score a
// search for ingredient percentages minimises, its tolerance and bracketing
// tests, and the share of 100 % left to the rows above a given row.
#pragma once

#include "common/KeyedCollection.h"

#include <QString>
#include <cstdint>
#include <vector>

class Composition;

// Nutrient id written as text, to its target per 100 g, in the order given.
using NutrientTargets = KeyedCollection<float>;
// Nutrient id written as text, to "1" (above 1.1 times the target), "-1" (below
// 0.9 times it) or "0" (within, or no ratio to judge by).
using TargetDirections = KeyedCollection<QString>;

namespace RecipeScore {

// The sum of the relative deviations of the total from the targets: 0 is a
// perfect match, 100000 or more means a value or target is unknown, and -1 (no
// score) means a target of 0 met by a value, or a value of 0 for a target. When
// directions is given it is emptied and filled with one entry per target.
float ScoreAgainstTargets(const NutrientTargets &targets, const Composition &total,
                          TargetDirections *directions = nullptr);
// Every target lies within 1 % of the total's value; a target whose value and
// target are both unknown is passed over.
bool AllTargetsWithinTolerance(const NutrientTargets &targets, const Composition &total);
// False when some target points the same non-zero way in both.
bool AllTargetsBracketed(const TargetDirections &first, const TargetDirections &second);
// 100 minus the percentages of rows row to n; percentages[k - 1] is row k's.
float RemainingPercent(int32_t row, const std::vector<float> &percentages);

} // namespace RecipeScore
