#include "documents/PdfFile.h"

#include "documents/PdfExport.h"

#include <QSaveFile>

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
                   const QString &ownerPassword, const std::function<void(int stage)> &progress)
{
    const auto reached = [&progress](int stage) {
        if (progress)
            progress(stage);
    };
    const QByteArray page = renderPdf(report, data);
    reached(1);
    const QByteArray pdf = protectPdf(page, ownerPassword);
    reached(2);
    QSaveFile file(path);
    // Copying a file over the target in place would leave half a document on a full disk.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        throw PdfFileError(file.error(), file.errorString());
    reached(kPdfExportStages);
}
