// How long the food-items control takes to show a new total of the week's diet
// record of the calculation benchmarks (200 rows: 150 data-source foods, 50 rows
// of five recipes nested three deep) loaded into its grid: a full foreground pass
// that calculates every row, then the whole control painted offscreen, as the
// user sees it after a change of the analysis basis; and the painting alone.
#include "BenchSandbox.h"
#include "CalcFixture.h"
#include "GridDietRows.h"

#include "dbcontrol/DBCC.h"
#include "document/calc/DocumentCalculationService.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/composition/Composition.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

// The diet opened in a document control on a form, and the control beside it
// with the diet's rows in its cells: a day's name on a heading row of its own
// above its rows, as the grid keeps it.
class ControlOnDiet {
public:
    ControlOnDiet()
    {
        const QString folder = BenchSandbox::Root().filePath(QStringLiteral("calc"));
        QDir().mkpath(folder);
        const QString path = CalcFixture::MakeFiles(folder, failure_);
        if (path.isEmpty())
            return;
        InstallDocumentCalculation();
        db_ = new DBCC(&form_);
        db_->setObjectName(QStringLiteral("DB"));
        db_->SetDatabasePath(path);
        doc_ = new DocumentControl(&form_);
        doc_->setObjectName(QStringLiteral("doc"));
        doc_->SetDB(db_);
        if (!db_->DBClass() || !doc_->OpenDoc(CalcFixture::DietId, false)) {
            failure_ = QStringLiteral("the diet did not open");
            return;
        }
        editor_.doc = doc_;
        editor_.db = db_;
        control_ = new FooditemsArray(&form_);
        control_->Core().SetHost(&editor_);
        control_->setDataSource(QStringLiteral("doc"));
        control_->setStyle(1);
        control_->resize(1000, 600);
        load();
    }
    ~ControlOnDiet()
    {
        delete control_;
        if (db_)
            db_->SetDatabasePath(QString());
    }

    QString Failure() const { return failure_; }
    FooditemsArray &Control() { return *control_; }
    int32_t DataRows() const { return dataRows_; }

private:
    void load()
    {
        const QVector<QStringList> lines = DietGridRows(*doc_, dataRows_);
        FooditemsArrayCore &core = control_->Core();
        GridModel &cells = core.Model();
        cells.SetRedraw(GridCodes::RedrawOff);
        core.SetRowCount(int32_t(lines.size()) + 11);
        for (qsizetype r = 0; r < lines.size(); ++r)
            for (int32_t col = 2; col < 18; ++col)
                cells.SetTextMatrix(int32_t(r) + 1, col, lines[r][col - 2]);
        cells.SetRedraw(GridCodes::RedrawBuffered);
    }

    QWidget form_;
    DBCC *db_ = nullptr;
    DocumentControl *doc_ = nullptr;
    BenchEditor editor_;
    FooditemsArray *control_ = nullptr;
    QString failure_;
    int32_t dataRows_ = 0;
};

void BM_ControlFullPassAndPaint(benchmark::State &state)
{
    ControlOnDiet diet;
    if (!diet.Failure().isEmpty()) {
        state.SkipWithError(diet.Failure().toStdString().c_str());
        return;
    }
    FooditemsArray &control = diet.Control();
    control.Refresh2(true, true);
    const auto total = control.NutrientsC();
    if (!total || total->Weight() <= 0 || BenchSandbox::BoxesShown() != 0) {
        state.SkipWithError("the pass gave no total of the week");
        return;
    }
    for (auto _ : state) {
        control.Refresh2(true, true);
        const QPixmap shown = control.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
    state.counters["rows"] = diet.DataRows();
}
BENCHMARK(BM_ControlFullPassAndPaint)->Unit(benchmark::kMillisecond);

// The painting alone, the total already made: what the control adds to the pass.
void BM_ControlPaint(benchmark::State &state)
{
    ControlOnDiet diet;
    if (!diet.Failure().isEmpty()) {
        state.SkipWithError(diet.Failure().toStdString().c_str());
        return;
    }
    FooditemsArray &control = diet.Control();
    control.Refresh2(true, true);
    for (auto _ : state) {
        const QPixmap shown = control.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}
BENCHMARK(BM_ControlPaint)->Unit(benchmark::kMillisecond);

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
