#pragma once

#include <QTextBrowser>

class MemTable;

// A read-only rich-text viewer bound to the RTF field of the current step row, so that it shows
// the text of whichever step is current. Unless it is scrollable it is inert: it takes neither
// focus nor mouse, so a press on it reaches the page underneath (and drags the window).
class StepTextView final : public QTextBrowser {
    Q_OBJECT

public:
    StepTextView(MemTable &process, bool scrollable, QWidget *parent = nullptr);

    // Reloads the stored text, dropping whatever was filled into the shown copy.
    void reload();

protected:
    // Shown again for the step it already holds (a window restored, a page shown anew), it keeps
    // its text: what the page filled in stays filled.
    void showEvent(QShowEvent *event) override;

private:
    QVariant currentStep() const;

    MemTable &m_process;
    QVariant m_loadedStep;
};
