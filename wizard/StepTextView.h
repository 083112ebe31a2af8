#pragma once

#include <QTextEdit>

class MemTable;

// A read-only rich-text viewer of one step's text (the RTF field of its row in the step list).
// The text is there from the start, so entering the step changes nothing in it. It is a
// document the keyboard reads: Tab reaches it, the arrows move a caret through it (so a screen
// reader's reading commands work), its focus shows, and a screen reader reads the whole text
// once as the keyboard arrives (the caret's first line, then the rest of the text, which is
// its description), after the step's title, which the page around it says. Unless it is scrollable
// it is inert to the mouse, so a press on it reaches the page underneath (and drags the window),
// and it asks its page's layout for the height its whole text needs, so that the controls laid out
// below it never cover it.
class StepTextView final : public QTextEdit {
    Q_OBJECT

public:
    StepTextView(const MemTable &process, int stepTag, bool scrollable, QWidget *parent = nullptr);

    // Reloads the stored text, dropping whatever was filled into the shown copy.
    void reload();

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void describeTheRest();

    const MemTable &m_process;
    const int m_stepTag;
    const bool m_scrollable;
    mutable QSize m_measured; // the width last asked for and the text's height at it
};
