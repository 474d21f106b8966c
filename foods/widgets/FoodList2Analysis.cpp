// The food search list's selected composition and column geometry (first form).
#include "foods/widgets/FoodList2.h"

int32_t FoodList2::NutrientDerivation(int32_t) { return 4; }
int32_t FoodList2::NameColWidth() const { return 0; }
int32_t FoodList2::NutrientColLeft() const { return 0; }
int32_t FoodList2::NutrientColRight() const { return 0; }
void FoodList2::LoadSelectedComposition() {}
