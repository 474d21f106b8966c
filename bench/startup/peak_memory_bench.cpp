// Peak memory of a start on 10,000 documents against a bare Qt window with
// SQLite: each run starts two fresh processes, the bare window (its own small
// program, nothing of Cibolux linked) and this program again in its child mode,
// which starts Cibolux on the same database to a visible main window as the
// start-up benchmark does. Each reports its VmHWM when its window shows and
// after a second of its event loop; the target is a ratio of at most 2.
#include "BenchSandbox.h"
#include "OffscreenBenchMain.h"
#include "PeakResidentMemory.h"
#include "common/widgets/FormsAndBusy.h"
#include "startup/MainModule.h"
#include "support/LicenceRecord.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

const QString kStandardTemplate = QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT");
constexpr const char *kChildSwitch = "--start-cibolux-on=";
std::string gSelf;

// The child: the sandbox of the start-up benchmark, the program started on the
// database, its peaks printed; non-zero when it did not start cleanly.
int RunStartedProgram(int argc, char **argv, const QString &database)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchSandbox::Enter();
    QFile::copy(kStandardTemplate,
                BenchSandbox::Root().filePath(QStringLiteral("program/Templates/Australia - Standard.CXT")));
    MainModule::SetLicenceAgreementAccepted(true);
    const MainModule::StartOutcome outcome = MainModule::Main({QStringLiteral("cibolux"), database});
    QWidget *main = GlobalX::FindLoadedForm(QStringLiteral("MainWin"));
    if (!outcome.runMessageLoop || !main || !main->isVisible() || BenchSandbox::BoxesShown() != 0)
        return 1;
    QCoreApplication::processEvents();
    PeakResidentMemory::Print("visible");
    QTimer::singleShot(1000, &app, &QCoreApplication::quit);
    app.exec();
    PeakResidentMemory::Print("settled");
    // The measurement is taken; the sandbox goes, the window is left to the exit.
    BenchSandbox::Root().remove();
    std::fflush(stdout);
    _exit(0);
}

void BM_PeakMemoryOnTenThousandDocuments(benchmark::State &state)
{
    const QString path = BenchSandbox::SampleDatabase(10000, kStandardTemplate);
    if (path.isEmpty()) {
        state.SkipWithError("the standard template could not be copied");
        return;
    }
    const std::string database = QFile::encodeName(path).toStdString();
    PeakResidentMemory::Peaks bare;
    PeakResidentMemory::Peaks program;
    for (auto _ : state) {
        bare = PeakResidentMemory::RunChild({CX_BARE_WINDOW, database});
        program = PeakResidentMemory::RunChild({gSelf, kChildSwitch + database});
        if (bare.visible == 0 || program.visible == 0) {
            state.SkipWithError("a child did not start cleanly");
            return;
        }
    }
    state.counters["bare_visible_MiB"] = double(bare.visible) / 1024.0;
    state.counters["bare_settled_MiB"] = double(bare.settled) / 1024.0;
    state.counters["program_visible_MiB"] = double(program.visible) / 1024.0;
    state.counters["program_settled_MiB"] = double(program.settled) / 1024.0;
    state.counters["ratio_visible"] = double(program.visible) / double(bare.visible);
    state.counters["ratio_settled"] = double(program.settled) / double(bare.settled);
}
BENCHMARK(BM_PeakMemoryOnTenThousandDocuments)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kChildSwitch, std::strlen(kChildSwitch)) == 0)
            return RunStartedProgram(argc, argv, QFile::decodeName(argv[i] + std::strlen(kChildSwitch)));
    // The child is this program again, by its path.
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0)
        gSelf.assign(self, size_t(n));
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
