/*
 * Runs a save dialog for a PDF path while the toolkit settings are set aside. The dialog refuses
 * to accept a chosen name whose encoded bytes exceed the longest name the target folder's file
 * system allows; it reports through the given refusal and stays open instead of closing.
 */
#include "preview/SaveDialog.h"

#include "platform/ToolkitSettingsAside.h"

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <unistd.h>

QString SaveDialog::askPdfPath(const QString &suggestedPath, const Refusal &refuse, QWidget *owner)
{
    // Kept alive to the end of the function, around the dialog's whole run.
    const ToolkitSettingsAside aside;
    SaveDialog dialog(refuse, owner);
    dialog.setNameFilter(QStringLiteral("Файли PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

int SaveDialog::longestName(const QString &folder)
{
    const long longest = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    // pathconf gives -1 when there is no limit or the folder cannot be queried; in that case, or
    // for a value too large for int, the compile-time NAME_MAX is used.
    return longest > 0 && longest < INT_MAX ? int(longest) : NAME_MAX;
}

SaveDialog::SaveDialog(const Refusal &refuse, QWidget *owner)
    : QFileDialog(owner)
    , m_refuse(refuse)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // The candidate chose the name; replacing a document of the same name is expected.
    setOption(QFileDialog::DontConfirmOverwrite);
    setSizeGripEnabled(true);
}

void SaveDialog::accept()
{
    for (const QString &path : selectedFiles()) {
        const QFileInfo file(path);
        const int longest = longestName(file.absolutePath());
        if (QFile::encodeName(file.fileName()).size() > longest) {
            m_refuse(QStringLiteral("Назва файлу задовга: у цій теці вона може мати не більше "
                                    "%1 байтів (українська літера займає два).\n"
                                    "Скоротіть назву.")
                         .arg(longest));
            return;
        }
    }
    QFileDialog::accept();
}
