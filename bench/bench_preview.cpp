#include "data/TDM.h"
#include "documents/PdfExport.h"
#include "documents/PdfFile.h"
#include "documents/Reports.h"
#include "platform/FontSubstitutes.h"
#include "preview/TfrmPreview.h"
#include "tools/render/RecordFile.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct CardModule {
    CardModule()
    {
        installFontSubstitutes();
        dm.openAllTables();
        loadRecordFile(dm, QStringLiteral(KADO_TEST_FIXTURES "/card-record.json"));
    }
    TDM dm;
    Reports reports;
};

// What the save button does once the path is chosen: the card rendered, protected, and put
// over an existing file on disk through a file beside it.
void BM_ExportCardPdf(benchmark::State &state)
{
    CardModule module;
    const ReportTemplate &card = module.reports.rptRegCard;
    const ReportSources data = reportSources(module.dm, card);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Картка.pdf"));
    const QString password = pdfOwnerPassword();
    for (auto _ : state)
        exportPdfFile(card, data, path, password);
}
BENCHMARK(BM_ExportCardPdf)->Unit(benchmark::kMillisecond);

// From the preview's creation to its first page drawn on the window.
void BM_PreviewFirstPage(benchmark::State &state)
{
    CardModule module;
    for (auto _ : state) {
        TfrmPreview form(module.reports.rptRegCard, module.dm, {});
        form.show();
        benchmark::DoNotOptimize(form.pvPage->grab());
    }
}
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond);

} // namespace
