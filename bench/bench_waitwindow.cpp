#include "waitwindow/TCWindowThread.h"

#include <benchmark/benchmark.h>

namespace {

// One property call that crosses to the window's thread and back, the window shown.
void BM_WaitWindowSetText(benchmark::State &state)
{
    TCWindowThread wait;
    wait.setInterval(10);
    wait.setVisible(true);
    int n = 0;
    for (auto _ : state)
        wait.setText(QString::number(++n));
    wait.setVisible(false);
}
BENCHMARK(BM_WaitWindowSetText)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A short operation: the window is asked for and no longer wanted before it would appear.
void BM_WaitWindowShowHideWithinInterval(benchmark::State &state)
{
    TCWindowThread wait;
    wait.setInterval(10000);
    for (auto _ : state) {
        wait.setVisible(true);
        wait.setVisible(false);
    }
}
BENCHMARK(BM_WaitWindowShowHideWithinInterval)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
