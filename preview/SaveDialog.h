#pragma once

#include <QFileDialog>

#include <functional>

// The save dialog of the documents: the toolkit's file dialog with the program's rules. It
// keeps nothing between runs, as the program keeps nothing: the toolkit's dialog would
// remember its folders in settings every Qt program of the user shares. A name longer than
// the folder's file system takes is refused in Ukrainian, where the toolkit's dialog would stay
// open without a word or let the system refuse it in English.
class SaveDialog final : public QFileDialog {
    Q_OBJECT

public:
    using Refusal = std::function<void(const QString &text)>;

    // Asks where to save a PDF document, offering suggestedPath; empty when cancelled.
    static QString askPdfPath(const QString &suggestedPath, const Refusal &refuse, QWidget *owner);

    // The longest file name, in bytes, that the folder's file system takes.
    static int longestName(const QString &folder);

    SaveDialog(const Refusal &refuse, QWidget *owner);

    void accept() override;

private:
    Refusal m_refuse;
};
