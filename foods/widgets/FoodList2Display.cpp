// The food search list's hit grid (first form: nothing beyond the rows).
#include "foods/widgets/FoodList2.h"

void FoodList2::setUpColumns() {}
void FoodList2::WriteHitRow(int32_t, int32_t) {}
void FoodList2::selectFirstRowIfDue(bool) {}
void FoodList2::FillNutrientCells(int32_t) {}
void FoodList2::NutrientTimer_Timer() {}
void FoodList2::UpdateStatusLine() {}
void FoodList2::Resize() {}
void FoodList2::AddGroupRow(const QString &, bool, bool) {}
void FoodList2::AddCategoryRows() {}
void FoodList2::SortByHeader(int32_t) {}
void FoodList2::Foods_MouseMove(QMouseEvent *) {}
void FoodList2::Foods_OLEStartDrag() {}
void FoodList2::SetGridRedraw(bool) {}
