// The main of a benchmark that needs widgets: a QApplication on the offscreen
// platform (unless the caller chose another), then the benchmarks.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>

// beforeRun runs once the application and the benchmark flags are set up.
inline int RunBenchmarksOffscreen(int argc, char **argv, const std::function<void()> &beforeRun = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (beforeRun)
        beforeRun();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
