/*
 * Takes a save from a suggested path through the chooser, the PDF writer and the viewer.
 * initialFolder picks the first folder that accepts a new file, and the chooser and the opener go
 * through the test seams when those are set. writePdf runs the export under a delayed progress
 * window and turns its exceptions into messages with a reason. A saved file that cannot be opened
 * brings only a warning.
 */
#include "preview/PdfSaving.h"

#include "data/TDM.h"
#include "documents/PdfExport.h"
#include "documents/PdfFile.h"
#include "documents/Reports.h"
#include "platform/FileReplace.h"
#include "preview/SaveDialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

namespace PdfSaving {

Seams &seams()
{
    // One instance, built on first use and shared by every save.
    static Seams instance;
    return instance;
}

namespace {

constexpr int kProgressAfterMs = 300;

bool takesNewFiles(const QString &folder)
{
    // A relative path would be resolved against the working directory, so only an absolute,
    // existing folder counts.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QDir(folder).exists())
        return false;
    // Only creating a file tells for sure: permission bits say nothing of read-only mounts.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("kado-XXXXXX")));
    return probe.open();
}

QString chooseFile(const QString &suggestedPath, const Messages &messages, QWidget *owner)
{
    if (seams().chooseFile)
        return seams().chooseFile(suggestedPath);
    return SaveDialog::askPdfPath(suggestedPath, messages.error, owner);
}

bool openFile(const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    return seams().openFile ? seams().openFile(url) : QDesktopServices::openUrl(url);
}

QString failureReason(WriteFailure cause)
{
    // Each known cause gets its own sentence for the message; Other, and any unlisted value, falls
    // back to the general sentence after the switch.
    switch (cause) {
    case WriteFailure::NoSpace:
        return QStringLiteral("На диску бракує місця.");
    case WriteFailure::ReadOnlyFile:
        return QStringLiteral("Файл захищено від запису.");
    case WriteFailure::NoPermission:
        return QStringLiteral("Немає дозволу на запис до цієї теки.");
    case WriteFailure::ReadOnlyDisk:
        return QStringLiteral("Диск доступний лише для читання.");
    case WriteFailure::FolderMissing:
        return QStringLiteral("Теки не існує.");
    case WriteFailure::FileBusy:
        return QStringLiteral("Файл зайнятий іншою програмою.");
    case WriteFailure::NameTooLong:
        return QStringLiteral("Назва файлу задовга.");
    case WriteFailure::Other:
        break;
    }
    return QStringLiteral("Файл не вдалося записати.");
}

} // namespace

QString initialFolder(const QString &programFolder)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty programFolder is refused by takesNewFiles, so the documents folder is tried next.
    for (const QString &folder : {programFolder, documents})
        if (takesNewFiles(folder))
            return folder;
    return QDir::homePath();
}

bool writePdf(const ReportTemplate &report, const ReportSources &data, const QString &path,
              const Messages &messages, QWidget *owner)
{
    // An empty cancel text gives the window no cancel button, and the range 0 to 1 holds until the
    // export's first report sets the real total.
    QProgressDialog progress(QStringLiteral("Збереження документа у форматі PDF…"), QString(), 0, 1,
                             owner);
    progress.setWindowModality(Qt::WindowModal);
    // A long document shows the window while its pages are still being made; a short one is
    // saved before it would appear.
    progress.setMinimumDuration(kProgressAfterMs);
    progress.setValue(0);
    try {
        // The callback reports done and total pages; setValue on a modal progress dialog processes
        // events, so the window can appear and repaint while the pages are made.
        exportPdfFile(report, data, path, pdfOwnerPassword(), [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
        });
        return true;
    } catch (const FileWriteError &error) {
        // Cancelled before the message, so the progress window is gone when the error shows.
        progress.cancel();
        qWarning("Could not write %s: %s", qPrintable(path), error.what());
        messages.error(QStringLiteral("Не вдалося зберегти файл\n%1\n%2")
                           .arg(QDir::toNativeSeparators(path), failureReason(error.cause)));
    } catch (const std::exception &error) {
        progress.cancel();
        qWarning("Could not make the PDF document: %s", error.what());
        messages.error(QStringLiteral("Не вдалося створити документ PDF."));
    }
    return false;
}

void saveAsPdf(const ReportTemplate &report, const TDM &dm, const Messages &messages,
               QWidget *owner)
{
    const QString suggested =
        QDir(initialFolder(dm.SaveDialogInitialDir)).filePath(report.fileName);
    const QString path = chooseFile(suggested, messages, owner);
    if (path.isEmpty() || !writePdf(report, reportSources(dm, report), path, messages, owner))
        return;
    if (!openFile(path))
        messages.warning(QStringLiteral("Файл збережено:\n%1\nале відкрити його не вдалося: "
                                        "у системі немає програми для перегляду PDF.")
                             .arg(QDir::toNativeSeparators(path)));
}

} // namespace PdfSaving
