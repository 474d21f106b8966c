// Speed of a start as the user meets it: the entry routine with a database of
// the standard template's content and 1,000 or 10,000 documents as its
// argument, up to the visible main window, offscreen; the target for 10,000 is
// under 100 ms. Closing the window is not timed. Settings, data and temporary
// folders sit in a throw-away folder, and any message box or dialog fails the run.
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

const QString kStandardTemplate = QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT");

// A copy of the standard template (its folders, templates and start-up
// template) with that many sample documents added, made once.
QString templateDatabase(int documents)
{
    return BenchSandbox::SampleDatabase(documents, kStandardTemplate);
}

void BM_StartToVisibleMainWindow(benchmark::State &state)
{
    const QString path = templateDatabase(static_cast<int>(state.range(0)));
    if (path.isEmpty()) {
        state.SkipWithError("the standard template could not be copied");
        return;
    }
    for (auto _ : state) {
        const MainModule::StartOutcome outcome = MainModule::Main({QStringLiteral("cibolux"), path});
        state.PauseTiming();
        QWidget *main = GlobalX::FindLoadedForm(QStringLiteral("MainWin"));
        const bool clean = outcome.runMessageLoop && main && main->isVisible() && BenchSandbox::BoxesShown() == 0 &&
                           DialogsClosed() == 0;
        if (main) {
            main->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (!clean) {
            state.SkipWithError("the program did not start cleanly");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToVisibleMainWindow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] {
        BenchSandbox::Enter();
        QFile::copy(kStandardTemplate,
                    BenchSandbox::Root().filePath(QStringLiteral("program/Templates/Australia - Standard.CXT")));
        MainModule::SetLicenceAgreementAccepted(true);
    });
}
