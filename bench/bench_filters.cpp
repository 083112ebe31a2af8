#include "data/TDM.h"

#include <benchmark/benchmark.h>

// The filters over the full embedded tables.
namespace {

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

// Sets one filter of a loaded data module, which re-filters its table: what a picker pays for
// each change of unit or region.
template <typename SetFilter>
void measureRefilter(benchmark::State &state, MemTable TDM::*table, SetFilter setFilter)
{
    TDM dm;
    (dm.*table).open();
    for (auto _ : state)
        setFilter(dm);
    state.counters["shown"] = (dm.*table).recordCount();
}

// Walks the table reading the two fields its filter reads, and nothing more.
void measureWalk(benchmark::State &state, MemTable TDM::*table, const QString &intField,
                 const QString &textField)
{
    TDM dm;
    (dm.*table).open();
    const int number = (dm.*table).fieldIndex(intField);
    const int text = (dm.*table).fieldIndex(textField);
    walk(state, dm.*table, [=](const MemTable &t, int row) {
        return t.rawValue(row, number).toInt() + int(t.rawValue(row, text).toString().size());
    });
}

void BM_SchoolFilter(benchmark::State &state)
{
    measureRefilter(state, &TDM::mdSchools, [](TDM &dm) {
        dm.setSchoolFilter({QStringLiteral("46224_____")}); // a district of Lviv region
    });
}
BENCHMARK(BM_SchoolFilter)->Unit(benchmark::kMicrosecond);

void BM_SchoolFilterBaseline(benchmark::State &state)
{
    measureWalk(state, &TDM::mdSchools, Schools::IsPrison, Schools::TerPlace);
}
BENCHMARK(BM_SchoolFilterBaseline)->Unit(benchmark::kMicrosecond);

void BM_KoatuuFilter(benchmark::State &state)
{
    measureRefilter(state, &TDM::mdKOATUU, [](TDM &dm) {
        // Lviv region, the largest by establishments.
        dm.setUnitFilter({false, QStringLiteral("46")});
    });
}
BENCHMARK(BM_KoatuuFilter)->Unit(benchmark::kMicrosecond);

void BM_KoatuuFilterBaseline(benchmark::State &state)
{
    measureWalk(state, &TDM::mdKOATUU, Koatuu::TerType, Koatuu::RegID);
}
BENCHMARK(BM_KoatuuFilterBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
