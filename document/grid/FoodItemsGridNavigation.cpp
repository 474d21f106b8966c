// The recall interview's walk from question to question: the search for the
// next cell that needs an answer in the current pass (a time, a food or its
// amount, the answer row of a detail probe, a meal's question), the cursor move
// that follows it, and the two steps that reorganise the whole grid (the sort
// into time order and the restart).
#include "document/grid/FoodItemsGridEditor.h"

#include "common/diagnostics/WER.h"
#include "document/grid/FooditemsArrayCore.h"
#include "ui/grid/GridModel.h"

#include <algorithm>
#include <bit>

namespace {

using NavColumn = FoodItemsGridCore::Column;

bool NavIsAdditionOrIngredient(const FooditemsArrayCore &grid, int32_t row)
{
    return grid.IsAddition(row) || grid.IsIngredient(row);
}

// The meal header row at or above the row; -1 when none.
int32_t NavMealRowAtOrAbove(const FooditemsArrayCore &grid, int32_t row)
{
    return row < 1 ? -1 : grid.FindMealRow(row).toInt();
}

// An empty row of the data rows; a row past the grid's end counts as empty.
bool NavIsEmptyRow(const FooditemsArrayCore &grid, int32_t row)
{
    return row >= grid.RowCount() || grid.RowIsEmpty3(row);
}

FoodItemsGridEditor::QuestionTarget NavTarget(int32_t row, int32_t col, bool addRow = false)
{
    return {row, col, addRow, true};
}

} // namespace

int32_t FoodItemsGridEditor::PassCodeAtOrBelow(int32_t pass)
{
    // The codes are the powers of two from 1 to 16384.
    if (pass < RecallPassCode::QuickList)
        return RecallPassCode::QuickList;
    return int32_t(std::bit_floor(uint32_t(std::min(pass, RecallPassCode::End))));
}

void FoodItemsGridEditor::MoveCursorTo(int32_t row, int32_t col)
{
    // A move past the last row grows the grid by ten rows first.
    while (row >= mGrid.RowCount())
        mGrid.SetRowCount(mGrid.RowCount() + 10);
    Cells().Select(row, col, row, col);
}

// ---- The searches

FoodItemsGridEditor::QuestionTarget FoodItemsGridEditor::FindNextUntimedRow(int32_t startRow) const
{
    // Every caller starts at the first row; the scan always does.
    (void)startRow;
    const int32_t used = mGrid.UsedRowCount();
    for (int32_t r = 1; r < used; ++r) {
        const bool listed = !mGrid.QuickCode(r).isEmpty() || !mGrid.MealName(r).isEmpty();
        if (listed && !IsTimeConfirmed(r))
            return NavTarget(r, NavColumn::Meal);
    }
    return {};
}

void FoodItemsGridEditor::FindNextProbeInMeal(int32_t row, int32_t &targetRow, int32_t &targetCol, bool &addRow,
                                              bool &found, bool skipMealQuestion)
{
    addRow = false;
    found = false;
    auto take = [&](const QuestionTarget &target) {
        if (!target.found)
            return false;
        targetRow = target.row;
        targetCol = target.col;
        addRow = target.addRow;
        found = true;
        return true;
    };

    // On a meal header the meal's rows start below it.
    const int32_t searchRow = mGrid.MealName(row).isEmpty() ? row : row + 1;
    const int32_t mealRow = NavMealRowAtOrAbove(mGrid, row);
    if (!skipMealQuestion && mealRow != -1) {
        if (HasRowFlags(mealRow, InterviewFlag::AfterLastMeal)) {
            take(NavTarget(mealRow, NavColumn::Meal));
        } else if (HasRowFlags(mealRow, InterviewFlag::BeforeMeal)) {
            if (NeedsBeforeMealProbe(mealRow)) {
                take(NavTarget(mealRow, NavColumn::Meal));
            } else {
                // A single-food meal between two others is asked about with
                // the next meal whose question is due.
                const int32_t earlier = PrevMealNeedingBeforeMealProbe(searchRow);
                if (earlier != -1)
                    take(NavTarget(earlier, NavColumn::Meal));
            }
        }
    }
    if (found)
        return;
    if (searchRow >= 1 && searchRow < mGrid.RowCount() && take(FindRowQuestion(searchRow)))
        return;
    if (mealRow == -1)
        return;
    WER::ReportAssert(mealRow >= 1, QStringLiteral("FooditemsArray.FindNextProbeInMeal"));
    const int32_t used = mGrid.UsedRowCount();
    for (int32_t r = mealRow + 1; r < used && mGrid.MealName(r).isEmpty(); ++r)
        if (take(FindRowQuestion(r)))
            return;
    if (HasRowFlags(mealRow, InterviewFlag::MealReview))
        take(NavTarget(mealRow, NavColumn::Meal));
}

void FoodItemsGridEditor::FindNextMealQuestion(int32_t row, int32_t &targetRow, int32_t &targetCol, bool &addRow,
                                               bool &found)
{
    addRow = false;
    found = false;
    const int32_t used = mGrid.UsedRowCount();
    for (int32_t r = std::max(row, 1); r <= used && r < mGrid.RowCount(); ++r) {
        if (mGrid.MealName(r).isEmpty())
            continue;
        if (HasRowFlags(r, InterviewFlag::BeforeMeal) && NeedsBeforeMealProbe(r)) {
            targetRow = r;
            targetCol = NavColumn::Meal;
            found = true;
            return;
        }
        FindNextProbeInMeal(r, targetRow, targetCol, addRow, found, false);
        if (found)
            return;
    }
}

FoodItemsGridEditor::QuestionTarget FoodItemsGridEditor::FindRowQuestion(int32_t row) const
{
    const bool inside = row >= 1 && row < mGrid.RowCount();
    WER::ReportAssert(inside, QStringLiteral("FooditemsArray.FindRowQuestion"));
    if (!inside || mGrid.RowIsEmpty3(row))
        return {};
    if (HasPendingProbes(row))
        return FindProbeAnswerCell(row);
    if (mGrid.QuickCode(row).isEmpty())
        return {};
    if (mGrid.FoodName(row).isEmpty())
        return NavTarget(row, NavColumn::Food);
    // A food's amount is asked once its ingredients below have theirs.
    if (mGrid.FoodQty(row).isEmpty() && !IngredientRowsHaveQuestions(row))
        return NavTarget(row, NavColumn::Quantity);
    return {};
}

bool FoodItemsGridEditor::IngredientRowsHaveQuestions(int32_t row) const
{
    if (mGrid.IsIngredient(row))
        return false;
    // An ingredient row holds text, so the run ends within the used rows.
    for (int32_t r = row + 1; mGrid.IsIngredient(r); ++r)
        if (FindRowQuestion(r).found)
            return true;
    return false;
}

FoodItemsGridEditor::QuestionTarget FoodItemsGridEditor::FindProbeAnswerCell(int32_t row) const
{
    const int32_t food = NavIsAdditionOrIngredient(mGrid, row) ? mGrid.ParentFoodRow(row) : row;
    WER::ReportAssert(food != -1, QStringLiteral("FooditemsArray.FindProbeAnswerCell"));
    if (food < 1)
        return {};
    const int32_t used = mGrid.UsedRowCount();
    // The food's own rows below it: its additions and ingredients, and the
    // empty rows among them.
    auto isFoodsOwnRow = [&](int32_t r) {
        return r < used && mGrid.MealName(r).isEmpty() &&
               (NavIsAdditionOrIngredient(mGrid, r) || mGrid.RowIsEmpty3(r));
    };
    if (HasPendingProbes(food)) {
        int32_t r = food + 1;
        while (isFoodsOwnRow(r))
            ++r;
        while (r - 1 > food && mGrid.RowIsEmpty3(r - 1))
            --r;
        // The answer goes into a fresh row directly under the food's last
        // addition or ingredient.
        return NavTarget(r, NavColumn::Description, !NavIsEmptyRow(mGrid, r));
    }
    for (int32_t r = food + 1; isFoodsOwnRow(r); ++r) {
        if (mGrid.QuickCode(r).isEmpty())
            continue;
        if (mGrid.FoodName(r).isEmpty())
            return NavTarget(r, NavColumn::Food);
        if (mGrid.FoodQty(r).isEmpty())
            return NavTarget(r, NavColumn::Quantity);
    }
    return {};
}

// ---- The move

void FoodItemsGridEditor::GotoNextQuestion(int32_t row)
{
    const int32_t pass = PassCodeAtOrBelow(mGrid.RecallPass());
    // The listing passes go on below the list.
    if (pass <= RecallPassCode::TimeIntroduction) {
        MoveCursorTo(mGrid.UsedRowCount(), NavColumn::Description);
        mGrid.KickPromptTimer();
        return;
    }
    WER::ReportAssert(pass >= RecallPassCode::Times, QStringLiteral("FooditemsArray.GotoNextQuestion"));

    QuestionTarget target;
    const QuestionTarget belowList = NavTarget(mGrid.UsedRowCount(), NavColumn::Meal);
    if (pass == RecallPassCode::Times) {
        target = FindNextUntimedRow(1);
        if (!target.found)
            target = belowList;
    } else {
        target = FindNextUntimedRow(1);
        if (target.found) {
            // A time still to confirm takes the interview back to the details.
            if (pass > RecallPassCode::Details)
                mGrid.SetRecallPass(RecallPassCode::Details);
        } else if (pass < RecallPassCode::Details) {
            target = belowList;
        }
    }
    if (!target.found) {
        FindNextProbeInMeal(row, target.row, target.col, target.addRow, target.found, false);
        if (!target.found)
            FindNextMealQuestion(1, target.row, target.col, target.addRow, target.found);
    }

    if (target.found) {
        if (target.addRow) {
            UndoHistory().SaveState(Cells(), QStringLiteral("Additions"));
            mGrid.Insert(target.row);
            InsertMode = true;
            InsertedRowMark = true;
            mJustInsertedAddition = true;
        }
        const bool foodColumnsHidden = mGrid.ColHidden(NavColumn::Food) || mGrid.ColHidden(NavColumn::Quantity);
        if (target.col == NavColumn::Food && foodColumnsHidden) {
            mGrid.SetColumnVisible(NavColumn::Food, true, -1);
            mGrid.SetColumnVisible(NavColumn::Quantity, true, -1);
            mGrid.FitNoteColumn(-1);
        }
        MoveCursorTo(target.row, target.col);
        if (target.col == NavColumn::Food || target.col == NavColumn::Quantity)
            BeginCellEdit(QString(), false);
    } else if (pass >= RecallPassCode::Details) {
        // Nothing is left to ask: the final review follows, unless the meals
        // must be sorted first.
        if (AreMealsInTimeOrder()) {
            if (pass == RecallPassCode::Details)
                mGrid.SetRecallPass(RecallPassCode::FinalReview);
            MoveCursorTo(mGrid.UsedRowCount() + 1, NavColumn::Description);
            WER::ReportAssert(AreMealsInTimeOrder(), QStringLiteral("FooditemsArray.GotoNextQuestion"));
        } else if (pass > RecallPassCode::Details) {
            mGrid.SetRecallPass(RecallPassCode::Details);
        }
    }
    mGrid.KickPromptTimer();
}

// ---- The steps over the whole grid

void FoodItemsGridEditor::SortFoodsIntoTimeOrder()
{
    // An edit left open would be written into whatever row the sort puts in
    // its row's place.
    CommitCellEdit(true);
    UndoHistory().SaveState(Cells(), QStringLiteral("Sort foods"));
    mGrid.SortRowsIntoMealOrder();
    FocusGrid();
    MoveCursorTo(1, NavColumn::Meal);
    FocusGrid();
}

void FoodItemsGridEditor::RestartInterview()
{
    // An edit left open would be written into the emptied grid.
    CommitCellEdit(true);
    UndoHistory().SaveState(Cells(), QStringLiteral("Restart Interview"));
    // Every row below the header goes with its texts and flags; the header's
    // pass cell stays and takes the first pass.
    mGrid.SetRowCount(1);
    mGrid.SetRowCount(50);
    mGrid.SetRecallPass(RecallPassCode::QuickList);
    mGrid.SetRecallRunning(true);
    mGrid.KickPromptTimer();
}
