#pragma once

#include "wizard/StepPage.h"

class TDM;

class StepTextView;

// A step that only shows its text from the step list; the way forward is open. The keyboard
// starts in the text, which scrolls when it is longer than the page; Enter there goes on as the
// button that leads on would. The text fills the page's column; a step may lay out more below it.
class TextStepPage : public StepPage {
    Q_OBJECT

public:
    TextStepPage(TDM &dm, int stepTag, QWidget *parent = nullptr);

    QWidget *enter(bool forwardEnabled) override;

protected:
    StepTextView *textView() const { return m_text; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StepTextView *m_text;
};
