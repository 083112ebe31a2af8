#include "preview/SaveDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <climits>
#include <unistd.h>

namespace {

// While it lives, the toolkit's per-user settings are read from and written to a folder of
// their own that goes with it; the user's real ones are neither read nor touched.
class ToolkitSettingsAside {
public:
    ToolkitSettingsAside()
    {
        if (m_aside.isValid())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_aside.path());
    }
    ~ToolkitSettingsAside()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    ToolkitSettingsAside(const ToolkitSettingsAside &) = delete;
    ToolkitSettingsAside &operator=(const ToolkitSettingsAside &) = delete;

private:
    QTemporaryDir m_aside;
};

} // namespace

QString SaveDialog::askPdfPath(const QString &suggestedPath, const Refusal &refuse, QWidget *owner)
{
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
