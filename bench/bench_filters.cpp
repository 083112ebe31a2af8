#include "bench/SyntheticReference.h"

#include <benchmark/benchmark.h>

namespace {

void refilter(MemTable &table)
{
    table.disableControls();
    table.setFiltered(false);
    table.setFiltered(true);
    table.enableControls();
}

// Walks every row reading the fields a filter reads: what any filter must at least cost.
template <typename Read> void walk(benchmark::State &state, MemTable &table, Read read)
{
    for (auto _ : state) {
        int kept = 0;
        for (int row = 0; row < table.rawRowCount(); ++row)
            kept += read(table, row);
        benchmark::DoNotOptimize(kept);
    }
}

void BM_SchoolFilter(benchmark::State &state)
{
    TDM dm;
    loadSyntheticReference(dm);
    dm.mdSchools.open();
    dm.SchoolTerMask = QStringLiteral("01204_____");
    for (auto _ : state)
        refilter(dm.mdSchools);
    state.counters["shown"] = dm.mdSchools.recordCount();
}
BENCHMARK(BM_SchoolFilter)->Unit(benchmark::kMicrosecond);

void BM_SchoolFilterBaseline(benchmark::State &state)
{
    TDM dm;
    loadSyntheticReference(dm);
    dm.mdSchools.open();
    const int isPrison = dm.mdSchools.fieldIndex(QStringLiteral("IsPrison"));
    const int terPlace = dm.mdSchools.fieldIndex(QStringLiteral("TerPlace"));
    walk(state, dm.mdSchools, [=](const MemTable &t, int row) {
        return t.rawValue(row, isPrison).toInt() + int(t.rawValue(row, terPlace).toString().size());
    });
}
BENCHMARK(BM_SchoolFilterBaseline)->Unit(benchmark::kMicrosecond);

void BM_KoatuuFilter(benchmark::State &state)
{
    TDM dm;
    loadSyntheticReference(dm);
    dm.mdKOATUU.open();
    dm.KOATUUTopLevels = false;
    dm.KOATUURegion = QStringLiteral("01");
    for (auto _ : state)
        refilter(dm.mdKOATUU);
    state.counters["shown"] = dm.mdKOATUU.recordCount();
}
BENCHMARK(BM_KoatuuFilter)->Unit(benchmark::kMicrosecond);

void BM_KoatuuFilterBaseline(benchmark::State &state)
{
    TDM dm;
    loadSyntheticReference(dm);
    dm.mdKOATUU.open();
    const int terType = dm.mdKOATUU.fieldIndex(QStringLiteral("TerType"));
    const int regId = dm.mdKOATUU.fieldIndex(QStringLiteral("RegID"));
    walk(state, dm.mdKOATUU, [=](const MemTable &t, int row) {
        return t.rawValue(row, terType).toInt() + int(t.rawValue(row, regId).toString().size());
    });
}
BENCHMARK(BM_KoatuuFilterBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
