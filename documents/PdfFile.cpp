/*
 * Chains rendering, protection and the file replacement, and merges their progress into one count
 * of steps.
 */
#include "documents/PdfFile.h"

#include "documents/PdfExport.h"
#include "platform/FileReplace.h"

void exportPdfFile(const ReportTemplate &report, const ReportSources &data, const QString &path,
                   const QString &ownerPassword,
                   const std::function<void(int done, int total)> &progress)
{
    // Two steps follow the pages: protecting and writing.
    int total = 2;
    const auto reached = [&](int done) {
        if (progress)
            progress(done, total);
    };
    const QByteArray pages = renderPdf(report, data, [&](int done, int count) {
        // Each page report resets the total to pages plus two. With three pages the total becomes
        // 5, protection reports 4 and writing 5; with no page reports it stays 2.
        total = count + 2;
        reached(done);
    });
    const QByteArray pdf = protectPdf(pages, ownerPassword);
    reached(total - 1);
    replaceFile(path, pdf);
    reached(total);
}
