#pragma once

#include <QImage>

class QPainter;
class ReportTemplate;
class ReportSources;

// A page of the template (0 the first) as a white image at the given resolution, its pixels per
// millimetre recorded in the image.
QImage renderPageImage(const ReportTemplate &report, const ReportSources &data, int dpi,
                       int page = 0);

// A white sheet of the paper (in millimetres) at the given resolution, recorded in the image.
QImage blankPageImage(const QSizeF &paper, int dpi, QImage::Format format = QImage::Format_RGB32);

// The painter's settings every rendered page image is painted with.
void preparePagePainter(QPainter &painter);
