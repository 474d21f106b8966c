// What the tests of the interview's walk and answer buttons share: the grid in a
// recall interview with its probe categories built, rows written from a short
// table (meal, quick list, food, quantity and the column-2 flag number), the
// recall pass set, and a prompt put on the bar as a rebuild would leave it.
#pragma once

#include "EditingFixture.h"

#include "ui/grid/GridModel.h"

#include <QStringList>
#include <initializer_list>

namespace FoodGridEditingTest {

// One row of an interview: its meal header text, quick-list text, food name,
// quantity and flag number (column 2), each empty when not given.
struct InterviewRow {
    const char *meal = "";
    const char *quick = "";
    const char *food = "";
    const char *qty = "";
    const char *flags = "";
};

class InterviewRowsGrid : public InterviewGrid {
protected:
    void SetUp() override
    {
        InterviewGrid::SetUp();
        if (HasFatalFailure())
            return;
        view->BuildProbeTables();
    }

    // Writes the rows from row 1 on over an empty grid of rows + 11 rows.
    void Rows(std::initializer_list<InterviewRow> rows)
    {
        view->SetRowCount(1);
        view->SetRowCount(int32_t(rows.size()) + 11);
        int32_t r = 1;
        for (const InterviewRow &row : rows) {
            cells().SetTextMatrix(r, Column::Meal, QString::fromUtf8(row.meal));
            cells().SetTextMatrix(r, Column::Description, QString::fromUtf8(row.quick));
            cells().SetTextMatrix(r, Column::Food, QString::fromUtf8(row.food));
            cells().SetTextMatrix(r, Column::Quantity, QString::fromUtf8(row.qty));
            cells().SetTextMatrix(r, Column::Spare, QString::fromUtf8(row.flags));
            ++r;
        }
    }

    // The pass as the grid stores it; fresh unless said otherwise.
    void Pass(int32_t code, bool fresh = true)
    {
        view->SetRecallPass(code);
        view->SetRecallRunning(fresh);
    }

    QString FlagsText(int32_t row) { return cells().TextMatrix(row, Column::Spare); }
    QString Quick(int32_t row) { return view->QuickCode(row); }
    int32_t Row() { return cells().Row(); }
    int32_t Col() { return cells().Col(); }

    // The prompt timer stopped, to see whether the next step restarts it.
    void StopPromptTimer() { view->UpdatePromptTimer().Stop(); }
    bool PromptTimerKicked()
    {
        return view->UpdatePromptTimer().IsRunning() && view->UpdatePromptTimer().Interval() == 100;
    }

    // The bar shown for the cursor's cell with button 0's action and, when
    // given, button 1's.
    void Prompt(const QString &action0, const QString &action1 = QString())
    {
        GridPromptBar &bar = edit().PromptBar();
        bar.SetButtonAction(0, action0);
        bar.SetButtonVisible(0, true);
        bar.SetButtonAction(1, action1);
        bar.SetButtonVisible(1, !action1.isEmpty());
        bar.SetVisible(true);
        edit().MarkPromptPlaced();
    }

    // The quick-list texts of rows 1 to the last used row, "" for an empty row.
    QStringList QuickColumn()
    {
        QStringList texts;
        for (int32_t r = 1; r < view->UsedRowCount(); ++r) {
            const QString meal = view->MealName(r);
            texts << (meal.isEmpty() ? Quick(r) : QStringLiteral("[") + meal + QStringLiteral("]"));
        }
        return texts;
    }

    // Every cell's text, to compare a grid before and after.
    QString AllText() { return cells().BlockText(0, 0, cells().Rows() - 1, cells().Cols() - 1); }
};

} // namespace FoodGridEditingTest
