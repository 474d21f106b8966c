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

// ---- The NutrientValue contract and the document-facing members

double FoodItemsGridCore::NutrientValue(int32_t, const QString &) const { return NV::Unknown; }

int32_t FoodItemsGridCore::Style() const { return 0; }

bool FoodItemsGridCore::IsBackgroundRecalc() const { return true; }

void FoodItemsGridCore::setStyle(int32_t) {}

void FoodItemsGridCore::SetColumnVisible(int32_t, bool, int32_t) {}

// ---- Serves and yield

bool FoodItemsGridCore::IsNumberOfServes() const { return false; }

float FoodItemsGridCore::NumServes() const { return NV::Unknown; }

float FoodItemsGridCore::ServeWeight() const { return NV::Unknown; }

bool FoodItemsGridCore::IsYieldPercent() const { return true; }

bool FoodItemsGridCore::IsMoisturePercent() const { return false; }

QString FoodItemsGridCore::YieldText() const { return QString(); }

float FoodItemsGridCore::YieldPercent() const { return NV::Unknown; }

float FoodItemsGridCore::YieldWeight() const { return NV::Unknown; }

// ---- Selected-nutrient column and ingredient highlighting

int32_t FoodItemsGridCore::Nutrient() const { return -1; }

void FoodItemsGridCore::setNutrient(int32_t) {}

void FoodItemsGridCore::SetupNutrientColumn() {}

void FoodItemsGridCore::UpdateNutrientCell(int32_t) {}

// ---- Find quantity, weight change, scale and retention factors (the boxes they write)

void FoodItemsGridCore::WriteServesBox(const QString &) {}

void FoodItemsGridCore::WriteYieldBox(const QString &) {}
