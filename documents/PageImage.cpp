#include "documents/PageImage.h"

#include "documents/ReportTemplate.h"

#include <QPainter>

QImage renderPageImage(const ReportTemplate &report, const ReportSources &data, int dpi, int page)
{
    const QSizeF paper = report.layout().paper;
    const double pixelsPerMm = dpi / 25.4;
    QImage image(qRound(paper.width() * pixelsPerMm), qRound(paper.height() * pixelsPerMm),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    report.renderPage(data, painter, page);
    return image;
}
