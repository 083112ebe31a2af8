#include "data/TDM.h"

#include <benchmark/benchmark.h>

// The filters over the full embedded tables.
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

// Re-filters one table of a loaded data module whose inputs `prepare` has set.
template <typename Prepare>
void measureRefilter(benchmark::State &state, MemTable TDM::*table, Prepare prepare)
{
    TDM dm;
    (dm.*table).open();
    prepare(dm);
    for (auto _ : state)
        refilter(dm.*table);
    state.counters["shown"] = (dm.*table).recordCount();
}

// Walks the table reading the two fields its filter reads, and nothing more.
void measureWalk(benchmark::State &state, MemTable TDM::*table, const char *intField,
                 const char *textField)
{
    TDM dm;
    (dm.*table).open();
    const int number = (dm.*table).fieldIndex(QString::fromLatin1(intField));
    const int text = (dm.*table).fieldIndex(QString::fromLatin1(textField));
    walk(state, dm.*table, [=](const MemTable &t, int row) {
        return t.rawValue(row, number).toInt() + int(t.rawValue(row, text).toString().size());
    });
}

void BM_SchoolFilter(benchmark::State &state)
{
    measureRefilter(state, &TDM::mdSchools, [](TDM &dm) {
        dm.SchoolTerMask = QStringLiteral("46224_____"); // a district of Lviv region
    });
}
BENCHMARK(BM_SchoolFilter)->Unit(benchmark::kMicrosecond);

void BM_SchoolFilterBaseline(benchmark::State &state)
{
    measureWalk(state, &TDM::mdSchools, "IsPrison", "TerPlace");
}
BENCHMARK(BM_SchoolFilterBaseline)->Unit(benchmark::kMicrosecond);

void BM_KoatuuFilter(benchmark::State &state)
{
    measureRefilter(state, &TDM::mdKOATUU, [](TDM &dm) {
        dm.KOATUUTopLevels = false;
        dm.KOATUURegion = QStringLiteral("46"); // Lviv region, the largest by establishments
    });
}
BENCHMARK(BM_KoatuuFilter)->Unit(benchmark::kMicrosecond);

void BM_KoatuuFilterBaseline(benchmark::State &state)
{
    measureWalk(state, &TDM::mdKOATUU, "TerType", "RegID");
}
BENCHMARK(BM_KoatuuFilterBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
