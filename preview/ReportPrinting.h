#pragma once

class QPrinter;
class ReportTemplate;
class ReportSources;

// Prints the template's page on a printer, or on the printer a preview window hands out: the
// template's paper, and the whole sheet as the painter's page, so the layout's own margins
// place everything as on screen and in PDF.
void printReport(const ReportTemplate &report, const ReportSources &data, QPrinter &printer);
