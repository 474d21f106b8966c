// How long the main window takes to bring its commands up to date: the whole
// refresh that follows start-up and a database change, and the steps that run
// as the File and Edit menus drop down, on a copy of the shipped database.
#include "BenchSandbox.h"
#include "OffscreenBenchMain.h"

#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

MainWin *openWindow()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("Commands.CXB"));
    if (!QFile::exists(path)) {
        QFile::copy(QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT"), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    GlobalX::SetDatabasePath(path);
    auto *window = new MainWin;
    bool success = false;
    window->Init(success, false);
    return success ? window : nullptr;
}

void BM_RefreshCommandState(benchmark::State &state)
{
    MainWin *window = openWindow();
    if (!window) {
        state.SkipWithError("the database did not open");
        return;
    }
    for (auto _ : state)
        window->RefreshCommandState();
    delete window;
}
BENCHMARK(BM_RefreshCommandState)->Unit(benchmark::kMicrosecond);

void BM_PrepareFileMenu(benchmark::State &state)
{
    MainWin *window = openWindow();
    if (!window) {
        state.SkipWithError("the database did not open");
        return;
    }
    for (auto _ : state)
        window->PrepareFileMenu();
    delete window;
}
BENCHMARK(BM_PrepareFileMenu)->Unit(benchmark::kMicrosecond);

void BM_PrepareEditMenu(benchmark::State &state)
{
    MainWin *window = openWindow();
    if (!window) {
        state.SkipWithError("the database did not open");
        return;
    }
    for (auto _ : state)
        window->PrepareEditMenu();
    delete window;
}
BENCHMARK(BM_PrepareEditMenu)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
