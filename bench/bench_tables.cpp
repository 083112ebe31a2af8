#include "data/TDM.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Opens every reference table as the loading screen does.
void BM_LoadAllTables(benchmark::State &state)
{
    for (auto _ : state) {
        auto dm = std::make_unique<TDM>();
        dm->openAllTables();
        benchmark::DoNotOptimize(dm->mdKOATUU.recordCount());
        // The program frees its tables only when it ends; that is not part of loading.
        state.PauseTiming();
        dm.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// Reads the same embedded bytes and counts their lines: what loading costs without tables.
void BM_LoadAllTablesBaseline(benchmark::State &state)
{
    for (auto _ : state) {
        qsizetype lines = 0;
        for (const char *folder : {":/tables", ":/texts"}) {
            QDirIterator files(QString::fromLatin1(folder));
            while (files.hasNext()) {
                QFile file(files.next());
                file.open(QIODevice::ReadOnly);
                lines += file.readAll().count('\n');
            }
        }
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_LoadAllTablesBaseline)->Unit(benchmark::kMillisecond);

} // namespace
