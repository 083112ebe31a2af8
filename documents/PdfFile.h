#pragma once

#include <QString>

#include <functional>

class ReportTemplate;
class ReportSources;

// Renders the template, protects it with the owner password and puts it at path. The file is
// written and flushed beside the target and then renamed over it, so the target is either the
// new document whole or what it was before. progress hears each finished step: every page,
// the protection and the writing.
// Throws FileWriteError (platform/FileReplace.h) when the file cannot be written.
void exportPdfFile(const ReportTemplate &report, const ReportSources &data, const QString &path,
                   const QString &ownerPassword,
                   const std::function<void(int done, int total)> &progress = {});
