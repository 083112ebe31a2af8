#include "preview/ReportPrinting.h"

#include "documents/ReportTemplate.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

void printReport(const ReportTemplate &report, const ReportSources &data, QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(report.layout().paper, QPageSize::Millimeter),
                                      QPageLayout::Portrait, QMarginsF()));
    printer.setDocName(report.title);
    QPainter painter(&printer);
    report.render(data, painter);
}
