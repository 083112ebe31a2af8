#pragma once

#include "wizard/StepVerdict.h"

#include <QList>
#include <QWidget>

// One step of the wizard as the frame sees it. The frame shows the page, asks for its verdict on
// entry and whenever the page reports a changed answer, and follows where the verdict leads; the
// frame never touches a page's controls and a page never knows the frame. Pages without
// answers (the steps that only show their text) keep every default.
class StepPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The step's rule: whether "Далі" opens and where forward and back lead. It may write what
    // the answers mean into the data module, so it runs on entry and after every change.
    virtual StepVerdict CheckEditorsState();
    // What the page does each time it is entered, after the frame applied its verdict. Returns
    // the control the keyboard starts on, or nullptr for the button that leads on.
    virtual QWidget *enter(bool forwardEnabled);
    // The editors in which Enter moves on to the next control instead of pressing a button.
    virtual QList<QWidget *> dataEditors() const;

signals:
    // Something the rule reads has changed: the frame asks for the verdict again.
    void answerChanged();
    // The step's own work is done and the wizard moves on by itself (the print flow).
    void completed();
    // The person asked to go on from inside the page (Enter in a step's text): as pressing the
    // button that leads on, "Далі" or, on the last step, "ФІНІШ".
    void goOnAsked();
};
