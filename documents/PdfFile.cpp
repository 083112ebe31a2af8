#include "documents/PdfFile.h"

#include "documents/PdfExport.h"
#include "platform/FileReplace.h"

QString defaultPdfFileName(int tag, const QString &regYear)
{
    switch (tag) {
    case 0:
        return QStringLiteral("Картка.pdf");
    case 1:
        return QStringLiteral("Опис.pdf");
    case 2:
        return QStringLiteral("Інструкція.pdf");
    case 11:
        return QStringLiteral("Положення про КАДО %1.pdf").arg(regYear);
    case 12:
        return QStringLiteral("Перелік захворювань.pdf");
    case 13:
        return QStringLiteral("Довідка з навчального закладу.pdf");
    case 14:
        return QStringLiteral("Умови прийому до ВНЗ України в %1 році.pdf").arg(regYear);
    case 15:
        return QStringLiteral("Закон України - Про захист персональних даних.pdf");
    default:
        return {};
    }
}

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
        total = count + 2;
        reached(done);
    });
    const QByteArray pdf = protectPdf(pages, ownerPassword);
    reached(total - 1);
    replaceFile(path, pdf);
    reached(total);
}
