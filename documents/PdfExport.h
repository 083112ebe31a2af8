#pragma once

#include "documents/ReportTemplate.h"

#include <QByteArray>
#include <QString>

class ReportSources;

// The template's pages as a PDF: A4, fonts embedded, page streams deflated. pageDone hears
// each finished page.
QByteArray renderPdf(const ReportTemplate &report, const ReportSources &data,
                     const ReportTemplate::PageDone &pageDone = {});

// The exported form of a PDF: standard security handler revision 3 with a 128-bit key, the
// owner password given and no user password, printing the only permission; the viewer
// opens it without toolbar, menu bar or window controls, unfitted, uncentred and without
// print scaling. Throws std::runtime_error when the input is not a PDF.
QByteArray protectPdf(const QByteArray &pdf, const QString &ownerPassword);

// The owner password of exported documents: the "Pdf/OwnerPassword" setting of the
// program's settings, with the campaign's four-character value as its default.
QString pdfOwnerPassword();
// The password a setting's value gives: a text that is not blank; anything else (a list, as
// "ab, cd" reads, a blank text, another type) is unusable and gives the default, with a warning
// in the log, so that no document leaves with an empty owner password.
QString pdfOwnerPasswordFrom(const QVariant &setting);
