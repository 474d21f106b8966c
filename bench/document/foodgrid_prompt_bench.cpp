// How long the food-items grid takes to rebuild the recall interview's prompt
// over a 1,000-row diet record (seven days of five meals of listed foods) bound
// to a diet document in interview mode, as each tick of the prompt timer does:
// the before-meal question on a meal header in the middle of the record, which
// reads every row's time and the meals' order, and the final question below the
// list. The target is 1 ms.
#include "GridDietRows.h"
#include "ThousandRowDiet.h"

#include "document/DocumentClass.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/FooditemsArrayCore.h"
#include "ui/grid/GridModel.h"
#include "OffscreenBenchMain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kPromptMiddleRow = 500;

using Col = FoodItemsGridCore::Column;

// The grid bound to the diet document in interview mode, its rows a 1,000-row
// week whose foods were listed in the quick list and whose meals each have
// their before-meal question still to ask.
class InterviewOnLongDiet : public DietDocumentOnForm {
public:
    InterviewOnLongDiet()
    {
        if (!failure_.isEmpty())
            return;
        doc_->Doc()->SetInterviewMode(true);
        grid_ = std::make_unique<FooditemsArrayCore>();
        grid_->SetupColumns();
        grid_->BuildProbeTables();
        grid_->SetHost(&editor_);
        grid_->BindDocumentControl(doc_);
        for (int32_t col = Col::Day; col <= Col::Note; ++col)
            if (col != Col::CompoundFlag && col != Col::LegacyMeasure)
                grid_->SetColumnVisible(col, true, 900);
        WriteThousandRowDiet(*grid_, [this](int32_t row, int32_t food) {
            GridModel &cells = grid_->Model();
            cells.SetTextMatrix(row, Col::Description, QStringLiteral("food %1").arg(food + 1));
            cells.SetTextMatrix(row, Col::Food, QStringLiteral("Food %1").arg(food + 1));
            cells.SetTextMatrix(row, Col::Quantity, QStringLiteral("100 g"));
        });
        for (int32_t row = 1; row < grid_->RowCount(); ++row)
            if (!grid_->MealName(row).isEmpty())
                grid_->Model().SetTextMatrix(row, Col::Spare, QStringLiteral("1"));
    }

    FooditemsArrayCore &Grid() { return *grid_; }

    void Place(int32_t row, int32_t col)
    {
        ++grid_->ChangeSuppressCount;
        grid_->Model().Select(row, col, row, col);
        --grid_->ChangeSuppressCount;
    }

private:
    std::unique_ptr<FooditemsArrayCore> grid_;
};

void BM_RebuildTheBeforeMealQuestion(benchmark::State &state)
{
    InterviewOnLongDiet diet;
    if (!diet.Failure().isEmpty()) {
        state.SkipWithError(diet.Failure().toStdString().c_str());
        return;
    }
    FooditemsArrayCore &grid = diet.Grid();
    int32_t meal = kPromptMiddleRow;
    while (meal < grid.RowCount() && grid.MealName(meal).isEmpty())
        ++meal;
    if (meal >= grid.RowCount()) {
        state.SkipWithError("no meal header to ask about");
        return;
    }
    grid.SetRecallPass(RecallPassCode::Details);
    diet.Place(meal, Col::Meal);
    FoodItemsGridEditor &editor = grid.Editor();
    for (auto _ : state)
        editor.UpdatePromptsAction();
    if (!editor.PromptBar().Visible() || !editor.IsPromptPlaced())
        state.SkipWithError("no prompt was shown");
    state.counters["rows"] = grid.UsedRowCount() - 1;
}
BENCHMARK(BM_RebuildTheBeforeMealQuestion)->Unit(benchmark::kMicrosecond);

void BM_RebuildTheFinalQuestion(benchmark::State &state)
{
    InterviewOnLongDiet diet;
    if (!diet.Failure().isEmpty()) {
        state.SkipWithError(diet.Failure().toStdString().c_str());
        return;
    }
    FooditemsArrayCore &grid = diet.Grid();
    grid.SetRecallPass(RecallPassCode::FinalReview);
    diet.Place(grid.UsedRowCount() + 1, Col::Description);
    FoodItemsGridEditor &editor = grid.Editor();
    for (auto _ : state)
        editor.UpdatePromptsAction();
    if (!editor.PromptBar().Visible() || !editor.IsPromptPlaced())
        state.SkipWithError("no prompt was shown");
    state.counters["rows"] = grid.UsedRowCount() - 1;
}
BENCHMARK(BM_RebuildTheFinalQuestion)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
