#pragma once

#include <QFileDevice>
#include <QString>

#include <functional>
#include <stdexcept>

class ReportTemplate;
class ReportSources;

// The name the save dialog offers for a document, chosen by the template's tag; empty for a
// tag without a name of its own.
QString defaultPdfFileName(int tag, const QString &regYear);

// Renders the template, protects it with the owner password and puts it at path. The file is
// written and flushed beside the target and then renamed over it, so the target is either the
// new document whole or what it was before. progress hears each finished stage (of three).
// Throws PdfFileError when the file cannot be written.
void exportPdfFile(const ReportTemplate &report, const ReportSources &data, const QString &path,
                   const QString &ownerPassword,
                   const std::function<void(int stage)> &progress = {});

constexpr int kPdfExportStages = 3;

// Why a document could not be written: the kind of failure and the system's own words.
class PdfFileError : public std::runtime_error {
public:
    PdfFileError(QFileDevice::FileError kind, const QString &reason)
        : std::runtime_error(reason.toStdString())
        , kind(kind)
    {}
    const QFileDevice::FileError kind;
};
