// The interview's answer buttons: the action code a prompt keeps on a button,
// carried out on the rows, the row flags and the recall pass. Every action is
// one "Button click" undo step (with the steps of its own after it), and acts
// only on the prompt built for the current cell.
#include "document/grid/FoodItemsGridEditor.h"

#include "common/MessageBoxes.h"
#include "common/diagnostics/WER.h"
#include "document/grid/FooditemsArrayCore.h"
#include "ui/grid/GridModel.h"

#include <algorithm>

namespace {

using ActionColumn = FoodItemsGridCore::Column;

// The probe category whose answers are ingredients rows.
constexpr int32_t kActionIngredientsCategory = 2;

// The rows sorted into meal and time order under one undo step; an open edit
// is committed first, so that it is not written into another row afterwards.
void ActionSortRows(FoodItemsGridEditor &editor)
{
    editor.CommitCellEdit(true);
    editor.UndoHistory().SaveState(editor.Cells(), QStringLiteral("Sort foods"));
    editor.Grid().SortRowsIntoMealOrder();
    editor.FocusGrid();
}

bool ActionIs(const QString &code, const char *name)
{
    return code.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

void FoodItemsGridEditor::PromptButtonAction(int16_t button)
{
    GridPromptBar &bar = PromptBar();
    int32_t row = Cells().Row();
    // A prompt built for another cell is stale: it is never acted on.
    if (!bar.Visible() || !bar.ButtonVisible(0) || !mPromptPlaced)
        return;
    const bool knownButton = button == 0 || button == 1;
    WER::ReportAssert(knownButton, QStringLiteral("FooditemsArray.PromptButtonAction"));
    if (!knownButton)
        return;
    UndoHistory().SaveState(Cells(), QStringLiteral("Button click"));
    if (button == 1 && !bar.ButtonVisible(1))
        button = 0;
    const QString code = bar.ButtonAction(button);

    // The food the current row answers for and its next category.
    const auto parentAndCategory = [&](int32_t &parent, int32_t &category) {
        parent = mGrid.ParentFoodRow(row);
        category = parent >= 1 ? mGrid.FirstProbeCategory(GetRowFlags(parent)) : 0;
        WER::ReportAssert(category != 0, QStringLiteral("FooditemsArray.PromptButtonAction"));
    };
    const auto moveBelowList = [&] { MoveCursorTo(mGrid.UsedRowCount() + 1, ActionColumn::Description); };

    if (ActionIs(code, "NEXT")) {
        const int32_t pass = PassCodeAtOrBelow(mGrid.RecallPass());
        // The last pass has none after it.
        const int32_t next = std::min(pass * 2, int32_t(RecallPassCode::End));
        mGrid.SetRecallPass(next);
        if (next == RecallPassCode::Times || next == RecallPassCode::Details)
            GotoNextQuestion(1);
        else if (next > RecallPassCode::FinalReview)
            moveBelowList();
    } else if (ActionIs(code, "SORTTIMES")) {
        ActionSortRows(*this);
        GotoNextQuestion(1);
    } else if (ActionIs(code, "SORTTIMESANDNEXT")) {
        ActionSortRows(*this);
        mGrid.SetRecallPass(RecallPassCode::DetailIntroduction);
    } else if (ActionIs(code, "SAMETIMEASABOVE")) {
        SetTimeConfirmed(row, true);
        GotoNextQuestion(row);
    } else if (ActionIs(code, "CORRECTTIME")) {
        SetTimeConfirmed(row, true);
        const bool rowBelow = row + 1 < mGrid.RowCount();
        WER::ReportAssert(rowBelow, QStringLiteral("FooditemsArray.PromptButtonAction"));
        // A meal's time is the time of the food under its header too.
        if (rowBelow && !mGrid.MealName(row).isEmpty() && !mGrid.QuickCode(row + 1).isEmpty())
            SetTimeConfirmed(row + 1, true);
        GotoNextQuestion(row);
    } else if (ActionIs(code, "INITIALREVIEWSTART")) {
        mGrid.SetRecallRunning(false);
    } else if (ActionIs(code, "FINISHED")) {
        mGrid.SetRecallPass(RecallPassCode::End);
    } else if (ActionIs(code, "SAVEANDNEXT") || ActionIs(code, "FINISH")) {
        if (GlobalX::AskYesNo(QStringLiteral("Save this interview and start next?")))
            emit mGrid.RequestSaveAndClose();
    } else if (ActionIs(code, "RESUMEPROBES")) {
        GotoNextQuestion(row);
    } else if (ActionIs(code, "ADDITIONYES")) {
        UndoHistory().SaveState(Cells(), QStringLiteral("Additions"));
        mGrid.Insert(row + 1);
        InsertMode = true;
        InsertedRowMark = true;
        mJustInsertedAddition = true;
        MoveCursorTo(row + 1, Cells().Col());
    } else if (ActionIs(code, "ADDITIONDK")) {
        int32_t parent = -1;
        int32_t category = 0;
        parentAndCategory(parent, category);
        if (category != 0) {
            const QString food = mGrid.QuickCode2(parent);
            const QString prompt =
                category == kActionIngredientsCategory
                    ? QStringLiteral("Is there anything else you can tell me about the ") + food + QStringLiteral("?") +
                          QStringLiteral(" (e.g. description, colour, taste, texture, main ingredients, other names)")
                    : QStringLiteral("Is there anything else you can tell me about the ") +
                          mGrid.ProbeCategoryName(category) + QStringLiteral(" for the ") + food + QStringLiteral("?");
            const QString tag = mGrid.ProbeCategoryName(category).toUpper() + QStringLiteral("_DK");
            bool cancelled = false;
            const QString note = AskVerbatimResponse(prompt, mGrid.FoodNote(parent), tag, false, cancelled);
            if (!cancelled) {
                UndoHistory().SaveState(Cells(), QStringLiteral("Additions"));
                mGrid.SetFoodNote(parent, note);
                ChangeRowFlags(parent, category, false);
                if (!HasPendingProbes(parent))
                    GotoNextQuestion(parent);
            }
        }
    } else if (ActionIs(code, "ADDITIONNO")) {
        int32_t parent = -1;
        int32_t category = 0;
        parentAndCategory(parent, category);
        if (parent >= 1) {
            if (category != 0)
                ChangeRowFlags(parent, category, false);
            if (!HasPendingProbes(parent)) {
                // The empty answer row goes, unless it stands before a meal's
                // header as its separator.
                const bool mealBelow = row + 1 < mGrid.RowCount() && !mGrid.MealName(row + 1).isEmpty();
                if (mGrid.RowIsEmpty3(row) && !mealBelow) {
                    UndoHistory().SaveState(Cells(), QStringLiteral("Delete"));
                    mGrid.RemoveGridRow(row);
                    --row;
                    ShowRowsAround(row);
                }
                GotoNextQuestion(parent);
            }
        }
    } else if (ActionIs(code, "HASKEDMEALREVIEWPROBE") || ActionIs(code, "HASKEDBETWEENMEALPROBE")) {
        const int32_t mealRow = row < 1 ? -1 : mGrid.FindMealRow(row).toInt();
        WER::ReportAssert(mealRow > 0, QStringLiteral("FooditemsArray.PromptButtonAction"));
        if (mealRow > 0) {
            if (ActionIs(code, "HASKEDMEALREVIEWPROBE"))
                SetMealReviewDone(mealRow, true);
            else
                SetBeforeMealDone(mealRow, true);
        }
    } else if (ActionIs(code, "GOTOPASS4")) {
        mGrid.SetRecallPass(RecallPassCode::Details);
        GotoNextQuestion(1);
    } else if (ActionIs(code, "MEALREVIEWOK")) {
        const bool mealRow = !mGrid.MealName(row).isEmpty();
        WER::ReportAssert(mealRow, QStringLiteral("FooditemsArray.PromptButtonAction"));
        if (mealRow) {
            ChangeRowFlags(row, InterviewFlag::MealReview, false);
            // After the last meal comes its own question.
            if (mGrid.FindNextMealRow(row) == -1)
                ChangeRowFlags(row, InterviewFlag::AfterLastMeal, true);
        }
        GotoNextQuestion(1);
    } else if (ActionIs(code, "BEFOREMEALNO")) {
        ChangeRowFlags(row, InterviewFlag::BeforeMeal, false);
        GotoNextQuestion(1);
    } else if (ActionIs(code, "BEFOREMEALYES")) {
        // Two rows before the meal's header for what was eaten in between.
        InsertRowWithUndo(int16_t(row));
        InsertRowWithUndo(int16_t(row));
        MoveCursorTo(row, ActionColumn::Description);
    } else if (ActionIs(code, "AFTERLASTMEALNO")) {
        ChangeRowFlags(row, InterviewFlag::AfterLastMeal, false);
        GotoNextQuestion(1);
    } else if (ActionIs(code, "AFTERLASTMEALYES")) {
        moveBelowList();
    }
    // An empty code, and NEXTQL (kept only on a hidden button), do nothing more.

    FocusGrid();
    mGrid.KickPromptTimer();
}
