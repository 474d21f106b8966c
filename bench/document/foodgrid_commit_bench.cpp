// How long the food-items grid takes to commit a quantity typed into a 1,000-row
// diet record (seven days of five meals of data-source foods), bound to a diet
// document over the calculation benchmarks' database: the whole commit as Enter
// makes it, with its undo snapshot of the grid, the row's calculation and the
// day and meal outline rebuilt. The target is one frame (16 ms).
#include "GridDietRows.h"
#include "ThousandRowDiet.h"

#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/FooditemsArrayCore.h"
#include "ui/grid/GridModel.h"
#include "OffscreenBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The quantity edited is the first food's from the middle of the record.
constexpr int32_t kMiddleRow = 500;

using Col = FoodItemsGridCore::Column;

// The grid bound to the diet document, its rows a 1,000-row week: days of meals
// of foods of the data source, each header after a blank row.
class GridOnLongDiet : public DietDocumentOnForm {
public:
    GridOnLongDiet()
    {
        if (!failure_.isEmpty())
            return;
        grid_ = std::make_unique<FooditemsArrayCore>();
        grid_->SetupColumns();
        grid_->SetHost(&editor_);
        grid_->BindDocumentControl(doc_);
        grid_->setStyle(1);
        for (int32_t col = Col::Day; col <= Col::Note; ++col)
            if (col != Col::CompoundFlag && col != Col::LegacyMeasure)
                grid_->SetColumnVisible(col, true, 900);
        WriteThousandRowDiet(*grid_, [this](int32_t row, int32_t food) {
            GridModel &cells = grid_->Model();
            const int32_t id = food % CalcFixture::DataSourceFoods + 1;
            cells.SetTextMatrix(row, Col::Food, QStringLiteral("Food %1").arg(id));
            cells.SetTextMatrix(row, Col::FoodKey, QStringLiteral("%1:%2").arg(CalcFixture::DataSourceId).arg(id));
            cells.SetTextMatrix(row, Col::Quantity, QStringLiteral("100 g"));
        });
    }

    FooditemsArrayCore &Grid() { return *grid_; }

private:
    std::unique_ptr<FooditemsArrayCore> grid_;
};

void BM_CommitAQuantity(benchmark::State &state)
{
    GridOnLongDiet diet;
    if (!diet.Failure().isEmpty()) {
        state.SkipWithError(diet.Failure().toStdString().c_str());
        return;
    }
    FooditemsArrayCore &grid = diet.Grid();
    FoodItemsGridEditor &editor = grid.Editor();
    int32_t edited = kMiddleRow;
    while (edited < kThousandRowDietRows && grid.foodid(edited).isEmpty())
        ++edited;
    if (edited >= kThousandRowDietRows) {
        state.SkipWithError("no food row to edit");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        // The user's part: the cursor on the cell and the amount typed.
        state.PauseTiming();
        ++grid.ChangeSuppressCount;
        grid.Model().Select(edited, Col::Quantity, edited, Col::Quantity);
        --grid.ChangeSuppressCount;
        editor.BeginCellEdit(QStringLiteral("1"), false);
        editor.EditBox().SetText(QStringLiteral("%1").arg(++n % 2 ? 150 : 200));
        state.ResumeTiming();

        editor.CommitCellEdit(false);
    }
    if (grid.FoodQty(edited).isEmpty() || editor.IsEditing() || BenchSandbox::BoxesShown() != 0)
        state.SkipWithError("the quantity was not committed");
    state.counters["rows"] = grid.UsedRowCount() - 1;
    state.counters["undo steps"] = editor.UndoHistory().UndoCount();
}
BENCHMARK(BM_CommitAQuantity)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
