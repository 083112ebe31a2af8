#include <QGuiApplication>

#include <benchmark/benchmark.h>

// One program for every benchmark; each file registers its own.
int main(int argc, char **argv)
{
    // The wait window measures its texts, which takes a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
