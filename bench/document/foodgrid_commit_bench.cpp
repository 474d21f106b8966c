// How long the food-items grid takes to commit a quantity typed into a 1,000-row
// diet record (seven days of five meals of data-source foods), bound to a diet
// document over the calculation benchmarks' database: the whole commit as Enter
// makes it, with its undo snapshot of the grid, the row's calculation and the
// day and meal outline rebuilt. The target is one frame (16 ms).
#include "BenchSandbox.h"
#include "CalcFixture.h"
#include "GridDietRows.h"

#include "dbcontrol/DBCC.h"
#include "document/calc/DocumentCalculationService.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/FooditemsArrayCore.h"
#include "document/widgets/DocumentControl.h"
#include "ui/grid/GridModel.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kUsedRows = 1000;
// The quantity edited is the first food's from the middle of the record.
constexpr int32_t kMiddleRow = 500;

using Col = FoodItemsGridCore::Column;

// The grid bound to the diet document, its rows a 1,000-row week: days of meals
// of foods of the data source, each header after a blank row.
class GridOnLongDiet {
public:
    GridOnLongDiet()
    {
        const QString folder = BenchSandbox::Root().filePath(QStringLiteral("calc"));
        QDir().mkpath(folder);
        const QString path = CalcFixture::MakeFiles(folder, failure_);
        if (path.isEmpty())
            return;
        InstallDocumentCalculation();
        control_ = new DBCC(&form_);
        control_->setObjectName(QStringLiteral("DB"));
        control_->SetDatabasePath(path);
        doc_ = new DocumentControl(&form_);
        doc_->setObjectName(QStringLiteral("doc"));
        doc_->SetDB(control_);
        if (!control_->DBClass() || !doc_->OpenDoc(CalcFixture::DietId, false)) {
            failure_ = QStringLiteral("the diet did not open");
            return;
        }
        editor_.doc = doc_;
        editor_.db = control_;
        grid_ = std::make_unique<FooditemsArrayCore>();
        grid_->SetupColumns();
        grid_->SetHost(&editor_);
        grid_->BindDocumentControl(doc_);
        grid_->setStyle(1);
        for (int32_t col = Col::Day; col <= Col::Note; ++col)
            if (col != Col::CompoundFlag && col != Col::LegacyMeasure)
                grid_->SetColumnVisible(col, true, 900);
        writeDiet();
    }
    ~GridOnLongDiet()
    {
        grid_.reset();
        if (control_)
            control_->SetDatabasePath(QString());
    }

    QString Failure() const { return failure_; }
    FooditemsArrayCore &Grid() { return *grid_; }

private:
    void writeDiet()
    {
        FooditemsArrayCore &grid = *grid_;
        GridModel &cells = grid.Model();
        grid.SetRowCount(kUsedRows + 50);
        const char *meals[] = {"Breakfast", "Morning Tea", "Lunch", "Dinner", "Supper"};
        int32_t r = 1;
        int32_t food = 0;
        for (int day = 1; r < kUsedRows; ++day) {
            if (r > 1)
                ++r;
            cells.SetTextMatrix(r++, Col::Day, QStringLiteral("Day %1").arg(day));
            for (const char *meal : meals) {
                if (r >= kUsedRows)
                    break;
                cells.SetTextMatrix(r++, Col::Meal, QString::fromLatin1(meal));
                for (int i = 0; i < 27 && r < kUsedRows; ++i, ++r) {
                    const int32_t id = food++ % CalcFixture::DataSourceFoods + 1;
                    cells.SetTextMatrix(r, Col::Food, QStringLiteral("Food %1").arg(id));
                    cells.SetTextMatrix(r, Col::FoodKey, QStringLiteral("%1:%2").arg(CalcFixture::DataSourceId).arg(id));
                    cells.SetTextMatrix(r, Col::Quantity, QStringLiteral("100 g"));
                }
                ++r;
            }
        }
        grid.NormaliseDayMealRows();
        grid.UpdateTree();
    }

    QWidget form_;
    DBCC *control_ = nullptr;
    DocumentControl *doc_ = nullptr;
    BenchEditor editor_;
    std::unique_ptr<FooditemsArrayCore> grid_;
    QString failure_;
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
    while (edited < kUsedRows && grid.foodid(edited).isEmpty())
        ++edited;
    if (edited >= kUsedRows) {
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSandbox::Enter();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
