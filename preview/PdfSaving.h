#pragma once

#include <QString>

#include <functional>

class QUrl;
class QWidget;
class ReportSources;
class ReportTemplate;
class TDM;

// Saving a previewed document as a print-only PDF: the save dialog, the progress window, the
// error message, and the finished file opened in the desktop's PDF viewer.
namespace PdfSaving {

// What tests put in place of a person at the save dialog and of the desktop's viewer. When
// chooseFile is set it answers the dialog (an empty path cancels); when openFile is set it
// opens the finished file instead of the desktop.
struct Seams {
    std::function<QString(const QString &suggestedPath)> chooseFile;
    std::function<bool(const QUrl &file)> openFile;
};
Seams &seams();

// The folder the save dialog starts in: the first of the program's folder, the user's
// documents folder and the home folder that exists and takes a new file, so the first offer
// is one that can succeed; the home folder when none does.
QString initialFolder(const QString &programFolder);

// How the candidate is told that saving failed, or that the saved file could not be opened: the
// window that opens the preview lends the program's own message dialog.
struct Messages {
    std::function<void(const QString &text)> error;
    std::function<void(const QString &text)> warning;
};

// Asks where to save the template's document and saves it there; a cancelled dialog writes
// nothing and says nothing, a failure is reported with its reason and leaves no file behind.
void saveAsPdf(const ReportTemplate &report, const TDM &dm, const Messages &messages,
               QWidget *owner);

// Writes the template's document to path as saving does, with the progress window; a failure
// is reported with its reason and leaves what stood at path. False when it failed.
bool writePdf(const ReportTemplate &report, const ReportSources &data, const QString &path,
              const Messages &messages, QWidget *owner);

} // namespace PdfSaving
