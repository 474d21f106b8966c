// What a refresh of the analysis pane costs on the All Components view over the
// shipped database's whole catalogue: a full refresh (the view rebuilt, then the
// tabs and the row walk), a refresh without rebuild, and the row walk alone
// through the engine, every value asked of a source by member name.
#include "BenchSandbox.h"
#include "OffscreenBenchMain.h"

#include "analysis/AnalysisRefresh.h"
#include "analysis/AnalysisRows.h"
#include "analysis/widgets/Summaries2.h"
#include "dbcontrol/DBCC.h"
#include "document/ReferenceGoals.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"

#include <QObject>
#include <QTimer>
#include <benchmark/benchmark.h>

// The pane's refresh is private and runs on its timer; the benchmark reaches it
// the way the pane's own tests do, without the timer's 20 ms.
class Summaries2TestAccess {
public:
    static void RefreshAnalyses(Summaries2 &pane) { pane.RefreshAnalyses(); }
};

namespace {

// A recipe's analysis: every nutrient has a value in every unit.
class BenchSource : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE double NutrientValue(int32_t NutId, const QString &perunit) const
    {
        return perunit.isEmpty() ? -32.0 : double(NutId % 97) + 0.5;
    }
    Q_INVOKABLE int32_t NutrientDerivation(int32_t) const { return 0; }
    Q_INVOKABLE bool IsRecalculating() const { return false; }
    Q_INVOKABLE int Style() const { return 0; }
    Q_INVOKABLE bool IsLiquid() const { return false; }
    Q_INVOKABLE bool IsServes() const { return true; }
};

class BenchGoals : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE float MinGoal(int32_t nutId) const { return float(nutId % 11); }
    Q_INVOKABLE float MaxGoal(int32_t nutId) const { return float(nutId % 13) * 10; }
};

// Every nutrient of the catalogue shown in views as an "N" row under its
// category, as the All Components view lays it out.
void LayOutAllComponents(GridModel &table, const Nutrients &nutrients)
{
    AnalysisRows::ResetGrid(table);
    table.SetRows(0);
    QString category;
    for (int16_t i = 0; i < nutrients.count(); ++i) {
        const NutrientRef n = nutrients.items(i);
        if (!n->IsEnabledForView)
            continue;
        if (n->CategoryName != category) {
            category = n->CategoryName;
            AnalysisRows::AddHeadingRow(table, table.Rows(), category);
        }
        AnalysisRows::AddNutrientRow(table, table.Rows(), QStringLiteral("N"), n.get(), n->Name, n->Units);
    }
}

// The pane on a form over a copy of the shipped database, bound to the source.
class PaneOnShippedDatabase {
public:
    PaneOnShippedDatabase()
    {
        const QString path = BenchSandbox::Root().filePath(QStringLiteral("Analysis.CXB"));
        QFile::remove(path);
        if (!QFile::copy(QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT"), path)) {
            failure_ = QStringLiteral("no database template");
            return;
        }
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db_ = new DBCC(&form_);
        db_->setObjectName(QStringLiteral("DB"));
        db_->hide();
        db_->SetDatabasePath(path);
        if (!db_->DBClass() || !db_->DBClass()->Nutrients()) {
            failure_ = QStringLiteral("the database did not open");
            return;
        }
        form_.resize(320, 700);
        pane_ = new Summaries2(&form_);
        pane_->setGeometry(0, 0, 320, 700);
        pane_->LoadProperties(PropertyBag());
        pane_->Init(db_->DBClass(), &source_, std::make_shared<RDIS>(), &goals_);
        pane_->setView(Summaries2::AllComponentsView);
    }
    ~PaneOnShippedDatabase()
    {
        delete pane_;
        if (db_)
            db_->SetDatabasePath(QString());
    }
    PaneOnShippedDatabase(const PaneOnShippedDatabase &) = delete;
    PaneOnShippedDatabase &operator=(const PaneOnShippedDatabase &) = delete;

    QString Failure() const { return failure_; }
    Summaries2 &Pane() { return *pane_; }
    const Nutrients &Collection() const { return *db_->DBClass()->Nutrients(); }
    QObject &Source() { return source_; }
    QObject &Goals() { return goals_; }

    // Until the view's builder lays the rows out (no row has a code), lay them
    // out as it does; a full refresh then rebuilds over them.
    void LayOutUnlessBuilt()
    {
        GridModel &table = pane_->Table();
        for (int32_t row = 0; row < table.Rows() && table.Cols() == AnalysisRows::ColCount; ++row)
            if (!AnalysisRows::RowCode(table, row).isEmpty())
                return;
        LayOutAllComponents(table, Collection());
    }

    // A full refresh as the timer would run it, the timer itself kept out.
    void FullRefresh()
    {
        pane_->Refresh2(true);
        pane_->RefreshTimer()->stop();
        Summaries2TestAccess::RefreshAnalyses(*pane_);
    }

private:
    QWidget form_;
    DBCC *db_ = nullptr;
    Summaries2 *pane_ = nullptr;
    BenchSource source_;
    BenchGoals goals_;
    QString failure_;
};

void BM_FullRefreshOfAllComponents(benchmark::State &state)
{
    PaneOnShippedDatabase fixture;
    if (!fixture.Failure().isEmpty()) {
        state.SkipWithError(fixture.Failure().toStdString().c_str());
        return;
    }
    fixture.FullRefresh();
    fixture.LayOutUnlessBuilt();
    for (auto _ : state)
        fixture.FullRefresh();
    state.counters["rows"] = fixture.Pane().Table().Rows();
}
BENCHMARK(BM_FullRefreshOfAllComponents)->Unit(benchmark::kMillisecond);

void BM_RefreshWithoutRebuild(benchmark::State &state)
{
    PaneOnShippedDatabase fixture;
    if (!fixture.Failure().isEmpty()) {
        state.SkipWithError(fixture.Failure().toStdString().c_str());
        return;
    }
    fixture.FullRefresh();
    fixture.LayOutUnlessBuilt();
    for (auto _ : state)
        Summaries2TestAccess::RefreshAnalyses(fixture.Pane());
    state.counters["rows"] = fixture.Pane().Table().Rows();
}
BENCHMARK(BM_RefreshWithoutRebuild)->Unit(benchmark::kMillisecond);

void BM_RowWalkOfAllComponents(benchmark::State &state)
{
    PaneOnShippedDatabase fixture;
    if (!fixture.Failure().isEmpty()) {
        state.SkipWithError(fixture.Failure().toStdString().c_str());
        return;
    }
    GridModel table;
    LayOutAllComponents(table, fixture.Collection());
    const AnalysisSourceCalls source(&fixture.Source());
    const auto references = std::make_shared<RDIS>();
    AnalysisRefresh::RowSources sources;
    sources.value = [&source](int32_t nutId) { return source.NutrientValue(nutId, QStringLiteral("Per100g")); };
    sources.references = references.get();
    sources.goals = GoalsCalls(&fixture.Goals());
    sources.nutrients = &fixture.Collection();
    for (auto _ : state) {
        const AnalysisRefresh::WalkResult walk = AnalysisRefresh::WalkRows(table, sources, {});
        benchmark::DoNotOptimize(walk.rowsDone);
    }
    state.counters["rows"] = table.Rows();
}
BENCHMARK(BM_RowWalkOfAllComponents)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}

#include "analysis_refresh_bench.moc"
