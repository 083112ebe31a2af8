#include <QCoreApplication>

#include <benchmark/benchmark.h>

// One program for every benchmark; each file registers its own.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
