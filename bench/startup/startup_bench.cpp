// Speed of a start as the user meets it: the entry routine with a database of
// 1,000 documents as its argument, up to the visible main window, offscreen;
// the target is well under 300 ms. Closing the window is not timed. Settings,
// data and temporary folders sit in a throw-away folder, and any message box
// fails the run.
#include "BenchSandbox.h"
#include "common/widgets/FormsAndBusy.h"
#include "session/ProgramSchema.h"
#include "startup/MainModule.h"
#include "support/LicenceRecord.h"
#include "OffscreenBenchMain.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

void BM_StartToVisibleMainWindow(benchmark::State &state)
{
    const QString path = BenchSandbox::SampleDatabase(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const MainModule::StartOutcome outcome = MainModule::Main({QStringLiteral("cibolux"), path});
        state.PauseTiming();
        QWidget *main = GlobalX::FindLoadedForm(QStringLiteral("MainWin"));
        if (!outcome.runMessageLoop || !main || !main->isVisible() || BenchSandbox::BoxesShown() != 0) {
            state.SkipWithError("the program did not start cleanly");
            break;
        }
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToVisibleMainWindow)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] {
        BenchSandbox::Enter();
        MainModule::SetLicenceAgreementAccepted(true);
    });
}
