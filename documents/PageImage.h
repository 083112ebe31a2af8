#pragma once

#include <QImage>

class ReportTemplate;
class ReportSources;

// A page of the template (0 the first) as a white image at the given resolution, its pixels per
// millimetre recorded in the image.
QImage renderPageImage(const ReportTemplate &report, const ReportSources &data, int dpi,
                       int page = 0);
