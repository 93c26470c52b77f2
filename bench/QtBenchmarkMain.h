#pragma once

#include <QApplication>
#include <QByteArray>
#include <benchmark/benchmark.h>

// Runs the benchmarks of a program that drives Qt widgets, on the offscreen platform. The application
// object lives on this function's stack: one held in a static would be destroyed at exit, after Qt's own
// global objects it still refers to, and the program would crash once its results are out.
inline int RunQtBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
