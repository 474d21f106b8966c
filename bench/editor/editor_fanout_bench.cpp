// How long one change of the analysis takes to reach the editor's panes and its
// host: the editor on a form with its database control, its document given
// an analysis checked for the label against the catalogue's 475 nutrients and
// giving 30 warnings. The steady case keeps the number of warnings and lays
// nothing out; the other changes it on every pass, so each pass lays out too.
#include "BenchSandbox.h"

#include "common/diagnostics/AppEvents.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "editor/WarningsRows.h"
#include "editor/widgets/CiboluxCC1.h"
#include "editor/widgets/WarningsCtl.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "OffscreenBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWarnings = 30;

int RowsOf(const KeyedCollection<QString> &warnings)
{
    QStringList items;
    for (int i = 0; i < warnings.Count(); ++i)
        items << warnings.At(i);
    return int(WarningsRules::SplitWarnings(items).rows.size());
}

// The editor as the main window holds it, bound to a database of sample content.
class EditorOnForm {
public:
    EditorOnForm()
    {
        BenchSandbox::Enter();
        CreateAppEventHub();
        form_.resize(1000, 700);
        control_ = new DBCC(&form_);
        control_->setObjectName(QStringLiteral("DB"));
        control_->hide();
        control_->SetDatabasePath(BenchSandbox::SampleDatabase(10));
        editor_ = new CiboluxCC1(&form_);
        editor_->setObjectName(QStringLiteral("Doc"));
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("DataSource"), QStringLiteral("DB"), QString());
        editor_->LoadProperties(bag);
        editor_->Init();
        editor_->Update(control_);
        editor_->setGeometry(0, 0, form_.width(), form_.height());
        form_.show();
        editor_->Doc()->Doc()->setFoodItems(editor_->FoodItemsGrid());
    }

    // An analysis that knows nothing, so that the label checks find something,
    // with its own messages added until it gives that many warnings.
    std::shared_ptr<Composition> AnalysisWithWarnings(int count)
    {
        auto analysis = std::make_shared<Composition>();
        analysis->SetNutrients2Unknown();
        const int fromChecks = RowsOf(analysis->GetWarnings(control_->Nutrients().get(), true));
        for (int i = fromChecks; i < count; ++i)
            analysis->AddWarning(QStringLiteral("Value %1 was estimated from a similar food.").arg(i));
        return analysis;
    }

    CiboluxCC1 &Editor() { return *editor_; }
    DBCC &Control() { return *control_; }
    // The analysis reaches the list: the grid reads the editor's document.
    QString Failure() const
    {
        return editor_->Analysis() == editor_->Doc()->Doc()->LiveAnalysis() ? QString()
                                                                            : QStringLiteral("the grid reads another document");
    }

private:
    QWidget form_;
    DBCC *control_ = nullptr;
    CiboluxCC1 *editor_ = nullptr;
};

EditorOnForm &Shared()
{
    static EditorOnForm editor;
    return editor;
}

void Report(benchmark::State &state, EditorOnForm &setup)
{
    state.counters["nutrients"] = setup.Control().Nutrients()->count();
    state.counters["warnings"] = setup.Editor().Warnings()->count();
}

void BM_FanOutWithThirtyWarnings(benchmark::State &state)
{
    EditorOnForm &setup = Shared();
    setup.Editor().Doc()->Doc()->setLiveAnalysis(setup.AnalysisWithWarnings(kWarnings));
    if (!setup.Failure().isEmpty()) {
        state.SkipWithError(setup.Failure().toStdString().c_str());
        return;
    }
    setup.Editor().RefreshAnalysisPanes(false, false);
    for (auto _ : state)
        setup.Editor().RefreshAnalysisPanes(false, false);
    Report(state, setup);
}
BENCHMARK(BM_FanOutWithThirtyWarnings)->Unit(benchmark::kMillisecond);

void BM_FanOutThatLaysOutAgain(benchmark::State &state)
{
    EditorOnForm &setup = Shared();
    const std::shared_ptr<Composition> thirty = setup.AnalysisWithWarnings(kWarnings);
    const std::shared_ptr<Composition> fewer = setup.AnalysisWithWarnings(kWarnings - 1);
    setup.Editor().Doc()->Doc()->setLiveAnalysis(thirty);
    if (!setup.Failure().isEmpty()) {
        state.SkipWithError(setup.Failure().toStdString().c_str());
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        setup.Editor().Doc()->Doc()->setLiveAnalysis(flip ? fewer : thirty);
        flip = !flip;
        setup.Editor().RefreshAnalysisPanes(false, false);
    }
    Report(state, setup);
}
BENCHMARK(BM_FanOutThatLaysOutAgain)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
