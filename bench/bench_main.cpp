#include <QApplication>

#include <benchmark/benchmark.h>

// One program for every benchmark; each file registers its own.
int main(int argc, char **argv)
{
    // The wait window measures its texts and the pickers build their forms, which takes an
    // application with widgets; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
