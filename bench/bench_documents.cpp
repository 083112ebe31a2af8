#include "data/TDM.h"
#include "documents/PdfExport.h"
#include "platform/FontSubstitutes.h"
#include "tools/render/RecordFile.h"

#include <benchmark/benchmark.h>

namespace {

// The sample record, prepared as the print flow prepares it before the card is shown.
class PreparedModule {
public:
    PreparedModule()
    {
        installFontSubstitutes();
        dm.openAllTables();
        loadRecordFile(dm, QStringLiteral(KADO_TEST_FIXTURES "/card-record.json"));
    }
    TDM dm;
};

// The card rendered afresh into a PDF held in memory, fonts embedded; the counter reports
// the document's size.
void BM_RenderCardPdf(benchmark::State &state)
{
    PreparedModule module;
    const ReportSources data = module.dm.reportSources(module.dm.rptRegCard);
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = renderPdf(module.dm.rptRegCard, data).size();
    state.counters["pdf_kb"] = double(bytes) / 1024;
}
BENCHMARK(BM_RenderCardPdf)->Unit(benchmark::kMillisecond);

void BM_RenderInventoryPdf(benchmark::State &state)
{
    PreparedModule module;
    const ReportSources data = module.dm.reportSources(module.dm.rptOther);
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = renderPdf(module.dm.rptOther, data).size();
    state.counters["pdf_kb"] = double(bytes) / 1024;
}
BENCHMARK(BM_RenderInventoryPdf)->Unit(benchmark::kMillisecond);

// The print-only protection an export adds to a rendered card.
void BM_ProtectCardPdf(benchmark::State &state)
{
    PreparedModule module;
    const QByteArray pdf =
        renderPdf(module.dm.rptRegCard, module.dm.reportSources(module.dm.rptRegCard));
    for (auto _ : state)
        benchmark::DoNotOptimize(protectPdf(pdf, QStringLiteral("kado")));
}
BENCHMARK(BM_ProtectCardPdf)->Unit(benchmark::kMillisecond);

} // namespace
