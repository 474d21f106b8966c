// How long the main window takes to lay its panes out: as a mode toggle asks
// for it, after the splitter moved (the editor moves and lays itself out), and
// for each step of a user dragging the window's border (Qt's own frame included).
// The window holds the shipped database, with two tool windows open.
#include "BenchSandbox.h"

#include "dbcontrol/DBCC.h"
#include "mainwin/MainWin.h"
#include "OffscreenBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

MainWin *OpenWindow()
{
    // The shipped database: the window starts only where its start-up template exists.
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("Shipped.CXB"));
    QFile::remove(path);
    QFile::copy(QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT"), path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    GlobalX::SetDatabasePath(path);
    auto *window = new MainWin;
    bool success = false;
    window->Init(success, false);
    window->resize(1024, 700);
    window->show();
    QApplication::processEvents();
    window->ViewGraphs_Click();
    window->ViewDynamicHelp_Click();
    return success ? window : nullptr;
}

void BM_Resize(benchmark::State &state)
{
    MainWin *window = OpenWindow();
    if (!window) {
        state.SkipWithError("the sample database did not open");
        return;
    }
    for (auto _ : state)
        window->Resize();
    delete window;
}
BENCHMARK(BM_Resize)->Unit(benchmark::kMicrosecond);

void BM_ResizeAfterTheSplitterMoved(benchmark::State &state)
{
    MainWin *window = OpenWindow();
    if (!window) {
        state.SkipWithError("the sample database did not open");
        return;
    }
    QWidget *bar = window->findChild<QWidget *>(QStringLiteral("CBResizer"));
    int step = 0;
    for (auto _ : state) {
        // The editor's rectangle changes, so it is moved and lays itself out.
        bar->move(160 + (step++ % 2) * 8, bar->y());
        window->Resize();
    }
    delete window;
}
BENCHMARK(BM_ResizeAfterTheSplitterMoved)->Unit(benchmark::kMicrosecond);

void BM_ResizeWhileTheBorderIsDragged(benchmark::State &state)
{
    MainWin *window = OpenWindow();
    if (!window) {
        state.SkipWithError("the sample database did not open");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        // The resize event runs the layout through the client area.
        window->resize(1024 + (step++ % 2) * 16, 700);
        QApplication::sendPostedEvents();
    }
    delete window;
}
BENCHMARK(BM_ResizeWhileTheBorderIsDragged)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
