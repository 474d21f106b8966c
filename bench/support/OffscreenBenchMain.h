// The main of a benchmark that needs widgets: a QApplication on the offscreen
// platform (unless the caller chose another), then the benchmarks. A dialog
// that nothing answers would hold the run for ever: every modal dialog is
// closed as soon as it shows, and counted, so that the run ends by itself.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <functional>

// Modal dialogs the run had to close; a clean run closes none.
inline int &DialogsClosed()
{
    static int closed = 0;
    return closed;
}

// beforeRun runs once the application and the benchmark flags are set up.
inline int RunBenchmarksOffscreen(int argc, char **argv, const std::function<void()> &beforeRun = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            ++DialogsClosed();
            dialog->reject();
        }
    });
    closer.start(100);
    benchmark::Initialize(&argc, argv);
    if (beforeRun)
        beforeRun();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
