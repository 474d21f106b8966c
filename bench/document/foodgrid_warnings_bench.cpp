// How long the post-interview checks take over a 1,000-row diet record (seven
// days of five meals of data-source foods with their ingredients, additions
// and notes), bound to a diet document over the calculation benchmarks'
// database, so that every food's categories are looked up in its data source:
// the run after an edit, whose cells are mostly shaded already, and the first
// run over unshaded cells. The target is 20 ms.
#include "GridDietRows.h"
#include "ThousandRowDiet.h"

#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/FooditemsArrayCore.h"
#include "ui/grid/GridModel.h"
#include "OffscreenBenchMain.h"

#include <benchmark/benchmark.h>

namespace {

using Col = FoodItemsGridCore::Column;

// Every fifth row of a meal an ingredient, every seventh an addition of milk;
// some foods a coffee or a toast, some notes pointing elsewhere.
class ReviewedDiet : public DietDocumentOnForm {
public:
    ReviewedDiet()
    {
        if (!failure_.isEmpty())
            return;
        grid_ = std::make_unique<FooditemsArrayCore>();
        grid_->SetupColumns();
        grid_->SetHost(&editor_);
        grid_->BindDocumentControl(doc_);
        WriteThousandRowDiet(*grid_, [this](int32_t row, int32_t food) {
            GridModel &cells = grid_->Model();
            const int32_t id = food % CalcFixture::DataSourceFoods + 1;
            QString quick = QStringLiteral("food %1").arg(id);
            QString name = QStringLiteral("Food %1").arg(id);
            if (food % 5 == 4) {
                quick = QStringLiteral("- sugar");
                name = QStringLiteral("Sugar,White");
            } else if (food % 7 == 6) {
                quick = QStringLiteral("+ milk");
                name = QStringLiteral("Milk,Skim");
            } else if (food % 11 == 0) {
                name = QStringLiteral("Coffee,Flat White");
            } else if (food % 13 == 0) {
                name = QStringLiteral("Toast,White");
            }
            cells.SetTextMatrix(row, Col::Description, quick);
            cells.SetTextMatrix(row, Col::Food, name);
            cells.SetTextMatrix(row, Col::FoodKey, QStringLiteral("%1:%2").arg(CalcFixture::DataSourceId).arg(id));
            cells.SetTextMatrix(row, Col::Quantity, food % 9 == 0 ? QStringLiteral("50%") : QStringLiteral("100 g"));
            if (food % 3 == 0)
                cells.SetTextMatrix(row, Col::Note, QStringLiteral("BRAND:Acme; same as above"));
        });
    }

    FooditemsArrayCore &Grid() { return *grid_; }

private:
    std::unique_ptr<FooditemsArrayCore> grid_;
};

void BM_UpdatePIPWarningsAfterAnEdit(benchmark::State &state)
{
    ReviewedDiet diet;
    if (!diet.Failure().isEmpty()) {
        state.SkipWithError(diet.Failure().toStdString().c_str());
        return;
    }
    FooditemsArrayCore &grid = diet.Grid();
    FoodItemsGridEditor &editor = grid.Editor();
    editor.UpdatePIPWarnings(1, -1);
    int n = 0;
    for (auto _ : state) {
        grid.Model().SetTextMatrix(500, Col::Note, ++n % 2 ? QStringLiteral("see below") : QString());
        editor.UpdatePIPWarnings(1, -1);
    }
    int warned = 0;
    for (int32_t row = 1; row < grid.RowCount(); ++row)
        for (const int32_t col : {int32_t(Col::Description), int32_t(Col::Food), int32_t(Col::Quantity),
                                  int32_t(Col::Note)})
            warned += editor.PIPWarningCode(row, col) != 0;
    state.counters["rows"] = grid.RowCount() - 1;
    state.counters["warned cells"] = warned;
}
BENCHMARK(BM_UpdatePIPWarningsAfterAnEdit)->Unit(benchmark::kMillisecond);

void BM_UpdatePIPWarningsFirstRun(benchmark::State &state)
{
    ReviewedDiet diet;
    if (!diet.Failure().isEmpty()) {
        state.SkipWithError(diet.Failure().toStdString().c_str());
        return;
    }
    FooditemsArrayCore &grid = diet.Grid();
    FoodItemsGridEditor &editor = grid.Editor();
    for (auto _ : state) {
        state.PauseTiming();
        grid.Model().Clear(GridCodes::ClearScrollable, GridCodes::ClearFormatting);
        state.ResumeTiming();
        editor.UpdatePIPWarnings(1, -1);
    }
}
BENCHMARK(BM_UpdatePIPWarningsFirstRun)->Unit(benchmark::kMillisecond);

// The row-kind colours, which a review database renews with the warnings.
void BM_ColourCodingAfterAnEdit(benchmark::State &state)
{
    ReviewedDiet diet;
    if (!diet.Failure().isEmpty()) {
        state.SkipWithError(diet.Failure().toStdString().c_str());
        return;
    }
    FoodItemsGridEditor &editor = diet.Grid().Editor();
    editor.UpdatePIPIngredientAndAdditionColourCoding(1, -1);
    for (auto _ : state)
        editor.UpdatePIPIngredientAndAdditionColourCoding(1, -1);
}
BENCHMARK(BM_ColourCodingAfterAnEdit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
