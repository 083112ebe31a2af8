/*
 * Renders template pages to raster images: a white sheet is sized from the paper's millimetres and
 * the resolution, given the shared painter settings, and the template paints the requested page
 * onto it.
 */
#include "documents/PageImage.h"

#include "documents/ReportTemplate.h"

#include <QPainter>

QImage blankPageImage(const QSizeF &paper, int dpi, QImage::Format format)
{
    // At 300 dpi this is about 11.81 pixels per mm, so a 210 mm width becomes 2480 pixels.
    const double pixelsPerMm = dpi / 25.4;
    QImage image(qRound(paper.width() * pixelsPerMm), qRound(paper.height() * pixelsPerMm), format);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

void preparePagePainter(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

QImage renderPageImage(const ReportTemplate &report, const ReportSources &data, int dpi, int page)
{
    QImage image = blankPageImage(report.layout().paper, dpi);
    QPainter painter(&image);
    preparePagePainter(painter);
    report.renderPage(data, painter, page);
    return image;
}
