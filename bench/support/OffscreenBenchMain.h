// The main of a benchmark that needs widgets: a QApplication on the offscreen
// platform, then the benchmarks.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

inline int RunBenchmarksOffscreen(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
