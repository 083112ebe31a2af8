#include "preview/PdfSaving.h"

#include "data/TDM.h"
#include "documents/PdfExport.h"
#include "documents/PdfFile.h"
#include "documents/Reports.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

namespace PdfSaving {

Seams &seams()
{
    static Seams instance;
    return instance;
}

QString initialFolder(const QString &programFolder)
{
    // Only creating a file tells for sure: permission bits say nothing of read-only mounts.
    QTemporaryFile probe(QDir(programFolder).filePath(QStringLiteral("kado-XXXXXX")));
    if (probe.open())
        return programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

namespace {

QString chooseFile(const QString &suggestedPath, QWidget *owner)
{
    if (seams().chooseFile)
        return seams().chooseFile(suggestedPath);
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Файли PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The candidate chose the name; replacing a document of the same name is expected.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setSizeGripEnabled(true);
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool openFile(const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    return seams().openFile ? seams().openFile(url) : QDesktopServices::openUrl(url);
}

QString failureReason(const PdfFileError &error, const QString &path)
{
    if (!QFileInfo(path).absoluteDir().exists())
        return QStringLiteral("Теки не існує.");
    switch (error.kind) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QStringLiteral("Немає дозволу на запис до цієї теки.");
    case QFileDevice::ResourceError:
    case QFileDevice::WriteError:
        return QStringLiteral("На диску бракує місця.");
    default:
        return QStringLiteral("Файл не вдалося записати.");
    }
}

} // namespace

void saveAsPdf(const ReportTemplate &report, const TDM &dm, const Messages &messages,
               QWidget *owner)
{
    const QString suggested = QDir(initialFolder(dm.SaveDialogInitialDir))
                                  .filePath(defaultPdfFileName(report.tag, dm.RegYear));
    const QString path = chooseFile(suggested, owner);
    if (path.isEmpty())
        return;

    QProgressDialog progress(QStringLiteral("Збереження документа у форматі PDF…"), QString(), 0,
                             kPdfExportStages, owner);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    try {
        exportPdfFile(report, reportSources(dm, report), path, pdfOwnerPassword(),
                      [&progress](int stage) { progress.setValue(stage); });
    } catch (const PdfFileError &error) {
        progress.cancel();
        messages.error(QStringLiteral("Не вдалося зберегти файл\n%1\n%2 (%3)")
                           .arg(QDir::toNativeSeparators(path), failureReason(error, path),
                                QString::fromStdString(error.what())));
        return;
    } catch (const std::exception &error) {
        progress.cancel();
        messages.error(QStringLiteral("Не вдалося створити документ PDF\n%1")
                           .arg(QString::fromStdString(error.what())));
        return;
    }
    if (!openFile(path))
        messages.warning(QStringLiteral("Файл збережено:\n%1\nале відкрити його не вдалося: "
                                        "у системі немає програми для перегляду PDF.")
                             .arg(QDir::toNativeSeparators(path)));
}

} // namespace PdfSaving
