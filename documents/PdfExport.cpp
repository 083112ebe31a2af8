/*
 * Produces the exported PDF in three stages. renderPdf paints the template onto a PDF writer that
 * writes into memory. protectPdf reopens those bytes with qpdf, sets the viewer preferences and
 * encrypts them with only an owner password. pdfOwnerPassword reads that password from the
 * program's settings. The bytes pass from one function to the next as QByteArray, and nothing is
 * shared between calls but the settings file.
 */
#include "documents/PdfExport.h"

#include "documents/ReportTemplate.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSettings>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <stdexcept>

namespace {

// Fine enough that rounding to device pixels stays far below the layout's 0.1 mm.
constexpr int kPdfResolution = 1200;

} // namespace

QByteArray renderPdf(const ReportTemplate &report, const ReportSources &data,
                     const ReportTemplate::PageDone &pageDone)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in this inner scope so that painting ends and the file is
        // finished into the buffer before the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageSize(QPageSize(report.layout().paper, QPageSize::Millimeter));
        // Zero margins make the painter's origin the paper's corner, which the renderer's
        // millimetre positions assume.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("КАДО 2014"));
        QPainter painter(&writer);
        report.render(data, painter, writer, pageDone);
    }
    return bytes;
}

QByteArray protectPdf(const QByteArray &pdf, const QString &ownerPassword)
{
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        // Bytes that are not a PDF make qpdf throw here, and the catch below turns that into the
        // runtime_error.
        document.processMemoryFile("document", pdf.constData(), size_t(pdf.size()));
        QPDFObjectHandle preferences = QPDFObjectHandle::newDictionary();
        preferences.replaceKey("/HideToolbar", QPDFObjectHandle::newBool(true));
        preferences.replaceKey("/HideMenubar", QPDFObjectHandle::newBool(true));
        preferences.replaceKey("/HideWindowUI", QPDFObjectHandle::newBool(true));
        preferences.replaceKey("/FitWindow", QPDFObjectHandle::newBool(false));
        preferences.replaceKey("/CenterWindow", QPDFObjectHandle::newBool(false));
        preferences.replaceKey("/PrintScaling", QPDFObjectHandle::newName("/None"));
        // replaceKey overwrites any viewer preferences the rendered file already had.
        document.getRoot().replaceKey("/ViewerPreferences", preferences);

        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.setCompressStreams(true);
        // Any letters the setting holds reach the file as typed, not as question marks.
        const QByteArray owner = ownerPassword.toUtf8();
        // The empty user password lets the file open without a password, the six false flags deny
        // the other rights, and qpdf_r3p_full allows full-quality printing.
        writer.setR3EncryptionParametersInsecure("", owner.constData(), false, false, false, false,
                                                 false, false, qpdf_r3p_full);
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(out->getBuffer()),
                          qsizetype(out->getSize()));
    } catch (const std::exception &e) {
        // Each qpdf failure leaves as a runtime_error with this prefix, so callers catch one
        // exception type.
        throw std::runtime_error(std::string("PDF protection failed: ") + e.what());
    }
}

QString pdfOwnerPassword()
{
    // Named explicitly so the program and the developer tools read the same settings file.
    const QSettings settings(QStringLiteral("kado"), QStringLiteral("kado"));
    return pdfOwnerPasswordFrom(settings.value(QStringLiteral("Pdf/OwnerPassword")));
}

QString pdfOwnerPasswordFrom(const QVariant &setting)
{
    static const QString fallback = QStringLiteral("kado");
    // An absent setting is the normal case and gives the default without a warning.
    if (!setting.isValid())
        return fallback;
    // A non-blank text is returned as stored, surrounding spaces included; "  " fails the trimmed
    // test and falls through to the warning.
    if (setting.typeId() == QMetaType::QString && !setting.toString().trimmed().isEmpty())
        return setting.toString();
    qWarning("The setting Pdf/OwnerPassword is not a usable password (%s); the default is used.",
             setting.typeName());
    return fallback;
}
