#include "data/TDM.h"
#include "documents/PdfExport.h"
#include "documents/PdfFile.h"
#include "documents/Reports.h"
#include "platform/FontSubstitutes.h"
#include "preview/PageView.h"
#include "preview/TfrmPreview.h"
#include "tools/render/RecordFile.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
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
void previewFirstPageRepeatedly(benchmark::State &state, ReportTemplate Reports::*report)
{
    CardModule module;
    for (auto _ : state) {
        TfrmPreview form(module.reports.*report, module.dm, {});
        form.show();
        benchmark::DoNotOptimize(form.pvPage->grab());
    }
}

void BM_PreviewFirstPage(benchmark::State &state)
{
    previewFirstPageRepeatedly(state, &Reports::rptRegCard);
}
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond);

// The longest document, the admission conditions (54 pages).
void BM_PreviewFirstPageAdmission(benchmark::State &state)
{
    previewFirstPageRepeatedly(state, &Reports::rptUmoviVstup);
}
BENCHMARK(BM_PreviewFirstPageAdmission)->Unit(benchmark::kMillisecond);

// The process's resident memory now, in megabytes.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = status.readAll().split(' ');
    return pages.value(1).toDouble() * 4096 / (1024 * 1024);
}

// What the preview of the admission conditions adds to the program's memory while it is open
// and the reader pages through all of it (counter: growth in MB; goal within 30 MB).
void BM_PreviewAdmissionMemory(benchmark::State &state)
{
    CardModule module;
    double growth = 0;
    for (auto _ : state) {
        const double before = residentMegabytes();
        TfrmPreview form(module.reports.rptUmoviVstup, module.dm, {});
        form.show();
        while (!form.pvPage->allPagesKnown())
            QCoreApplication::processEvents();
        QScrollBar &pages = *form.pvPage->verticalScrollBar();
        for (int at = 0; at <= pages.maximum(); at += pages.pageStep()) {
            pages.setValue(at);
            benchmark::DoNotOptimize(form.pvPage->grab());
            growth = qMax(growth, residentMegabytes() - before);
        }
    }
    state.counters["growth_mb"] = growth;
}
BENCHMARK(BM_PreviewAdmissionMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
