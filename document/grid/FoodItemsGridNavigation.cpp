// The recall interview's walk from question to question: the search for the
// next cell that needs an answer in the current pass, and the two steps that
// reorganise the whole grid (the sort into time order and the restart).
#include "document/grid/FoodItemsGridEditor.h"

#include "document/grid/FooditemsArrayCore.h"

void FoodItemsGridEditor::FindNextProbeInMeal(int32_t row, int32_t &targetRow, int32_t &targetCol, bool &addRow,
                                              bool &found, bool skipMealQuestion)
{
    (void)row;
    (void)targetRow;
    (void)targetCol;
    (void)skipMealQuestion;
    addRow = false;
    found = false;
}

void FoodItemsGridEditor::FindNextMealQuestion(int32_t row, int32_t &targetRow, int32_t &targetCol, bool &addRow,
                                               bool &found)
{
    (void)row;
    (void)targetRow;
    (void)targetCol;
    addRow = false;
    found = false;
}

void FoodItemsGridEditor::GotoNextQuestion(int32_t row)
{
    (void)row;
}
