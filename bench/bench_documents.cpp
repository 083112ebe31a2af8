#include "data/TDM.h"
#include "documents/CardProof.h"
#include "documents/PdfExport.h"
#include "documents/Reports.h"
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
    Reports reports;
};

// A template rendered afresh into a PDF held in memory, fonts embedded; the counter reports
// the document's size.
void renderPdfRepeatedly(benchmark::State &state, ReportTemplate Reports::*report)
{
    PreparedModule module;
    const ReportTemplate &document = module.reports.*report;
    const ReportSources data = reportSources(module.dm, document);
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = renderPdf(document, data).size();
    state.counters["pdf_kb"] = double(bytes) / 1024;
}

void BM_RenderCardPdf(benchmark::State &state)
{
    renderPdfRepeatedly(state, &Reports::rptRegCard);
}
BENCHMARK(BM_RenderCardPdf)->Unit(benchmark::kMillisecond);

// The card's proof before it is shown: its page rendered in grey at 300 dpi, each of its seven
// symbols read back where it stands, the body measured against the foot.
void BM_CardSelfCheck(benchmark::State &state)
{
    PreparedModule module;
    const ReportTemplate &card = module.reports.rptRegCard;
    const ReportSources data = reportSources(module.dm, card);
    for (auto _ : state) {
        const CardProof proof = proveCard(card, data);
        if (!proof.passed())
            state.SkipWithError("the sample card did not prove itself");
    }
}
BENCHMARK(BM_CardSelfCheck)->Unit(benchmark::kMillisecond);

void BM_RenderInventoryPdf(benchmark::State &state)
{
    renderPdfRepeatedly(state, &Reports::rptOther);
}
BENCHMARK(BM_RenderInventoryPdf)->Unit(benchmark::kMillisecond);

// A long information document rendered into a PDF: the counter reports its pages, for the
// time per page.
void renderLongDocumentRepeatedly(benchmark::State &state, ReportTemplate Reports::*report)
{
    PreparedModule module;
    const ReportTemplate &document = module.reports.*report;
    const ReportSources data = reportSources(module.dm, document);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderPdf(document, data));
    state.counters["pages"] = document.pageCount(data);
}

// The personal data law.
void BM_RenderLawPdf(benchmark::State &state)
{
    renderLongDocumentRepeatedly(state, &Reports::rptZahist);
}
BENCHMARK(BM_RenderLawPdf)->Unit(benchmark::kMillisecond);

// The longest of them, the admission conditions.
void BM_RenderAdmissionPdf(benchmark::State &state)
{
    renderLongDocumentRepeatedly(state, &Reports::rptUmoviVstup);
}
BENCHMARK(BM_RenderAdmissionPdf)->Unit(benchmark::kMillisecond);

// The print-only protection an export adds to a rendered card.
void BM_ProtectCardPdf(benchmark::State &state)
{
    PreparedModule module;
    const QByteArray pdf =
        renderPdf(module.reports.rptRegCard, reportSources(module.dm, module.reports.rptRegCard));
    for (auto _ : state)
        benchmark::DoNotOptimize(protectPdf(pdf, QStringLiteral("kado")));
}
BENCHMARK(BM_ProtectCardPdf)->Unit(benchmark::kMillisecond);

} // namespace
