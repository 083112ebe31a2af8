/*
 * Sets the printer to full-page portrait on the template's paper size in millimetres, with no
 * margins, and then renders the template's pages through one painter on it.
 */
#include "preview/ReportPrinting.h"

#include "documents/ReportTemplate.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

void setUpPrinter(const ReportTemplate &report, QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(report.layout().paper, QPageSize::Millimeter),
                                      QPageLayout::Portrait, QMarginsF()));
    printer.setDocName(report.title);
}

void printReport(const ReportTemplate &report, const ReportSources &data, QPrinter &printer)
{
    setUpPrinter(report, printer);
    QPainter painter(&printer);
    report.render(data, painter, printer);
}
