// Members whose owners have not landed yet, in their least form: each answers
// "nothing" (no rows, no values, no profile) and does no work. An owner that
// lands removes its members from this file.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "values/NutVal.h"

// ---- Rows, kinds and frequencies

QString FoodItemsGridCore::dayname(int32_t) const { return QString(); }

QString FoodItemsGridCore::MealName(int32_t) const { return QString(); }

QString FoodItemsGridCore::FoodFreq(int32_t) const { return QString(); }

bool FoodItemsGridCore::IsIngredient(int32_t) const { return false; }

bool FoodItemsGridCore::RowIsEmpty(int32_t) const { return true; }

bool FoodItemsGridCore::IsWholeRowSelection() const { return false; }

// ---- Row calculation and blocks

void FoodItemsGridCore::CalcRow(DBCC *, int32_t, bool, bool) {}

int32_t FoodItemsGridCore::UsedRowCount(bool) const { return 1; }

bool FoodItemsGridCore::IsBlockReference(int32_t) const { return false; }

bool FoodItemsGridCore::IsFreqReference(int32_t) const { return false; }

// ---- Day and meal subtotals

void FoodItemsGridCore::CalcSubtotals(bool) {}

float FoodItemsGridCore::WeightAfterFirstRow() const { return 0; }

int16_t FoodItemsGridCore::numdays() const { return 0; }

bool FoodItemsGridCore::IsSelectedAnalysis() const { return false; }

