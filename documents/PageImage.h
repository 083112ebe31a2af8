#pragma once

#include <QImage>

class ReportTemplate;
class ReportSources;

// The template's page as a white image at the given resolution, its pixels per millimetre
// recorded in the image.
QImage renderPageImage(const ReportTemplate &report, const ReportSources &data, int dpi);
