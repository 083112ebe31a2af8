#pragma once

class QPrinter;
class ReportTemplate;
class ReportSources;

// Gives a printer the template's paper and the whole sheet as the painter's page, so the
// layout's own margins place everything as on screen and in PDF.
void setUpPrinter(const ReportTemplate &report, QPrinter &printer);

// Prints the template's pages on a printer, or on the printer a preview window hands out.
void printReport(const ReportTemplate &report, const ReportSources &data, QPrinter &printer);
