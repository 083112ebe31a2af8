#include "data/TDM.h"
#include "documents/PageImage.h"
#include "documents/Reports.h"
#include "intake/CardRecord.h"
#include "intake/IntakeRun.h"
#include "intake/PageSymbols.h"
#include "intake/ScanFiles.h"
#include "platform/FontSubstitutes.h"
#include "tools/render/RecordFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kStackPages = 8;

// A folder of the sample card scanned at 300 dpi, page after page, as a clerk's stack.
class ScannedStack {
public:
    ScannedStack()
    {
        installFontSubstitutes();
        dm.openAllTables();
        loadRecordFile(dm, QStringLiteral(KADO_TEST_FIXTURES "/card-record.json"));
        const Reports reports;
        const QImage card =
            renderPageImage(reports.rptRegCard, reportSources(dm, reports.rptRegCard), 300)
                .convertToFormat(QImage::Format_Grayscale8);
        for (int i = 0; i < kStackPages; ++i)
            card.save(folder.filePath(QStringLiteral("card-%1.png").arg(i)));
    }
    QString firstPage() const { return folder.filePath(QStringLiteral("card-0.png")); }

    TDM dm;
    QTemporaryDir folder;
};

// One scanned card page on one core: the file read, its symbols found and the record named.
void BM_IntakePage(benchmark::State &state)
{
    ScannedStack stack;
    const ScanFiles::Page page{stack.firstPage(), 1};
    for (auto _ : state) {
        QString why;
        const CardRecord record =
            decodeCard(readPageSymbols(ScanFiles::read(page, &why)), stack.dm);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_IntakePage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The stack on one worker and on two: pages a second as the clerk sees them.
void BM_IntakeStack(benchmark::State &state)
{
    ScannedStack stack;
    IntakeOptions options;
    options.workers = int(state.range(0));
    int pages = 0;
    for (auto _ : state)
        pages += runIntake({stack.folder.path()}, stack.dm, options).pages;
    state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IntakeStack)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
