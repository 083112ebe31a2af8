/*
 * Declares a wizard step page that works on a TDM held by reference, judges its answers through
 * CheckEditorsState, and reacts to clicks on two of its radio buttons.
 */
#pragma once

#include "wizard/StepPage.h"

class QFrame;
class QLabel;
class QRadioButton;
class TDM;

// Step 150: citizenship, and for a non-citizen the document that allows registration.
class Step150Page final : public StepPage {
    Q_OBJECT

public:
    explicit Step150Page(TDM &dm, QWidget *parent = nullptr);

    StepVerdict CheckEditorsState() override;

    QLabel *Step150lbIsUa = nullptr;
    QRadioButton *Step150rbtIsUaYes = nullptr;
    QRadioButton *Step150rbtIsUaNo = nullptr;
    QFrame *Step150gbxUaDoc = nullptr;
    QLabel *Step150lbUaDoc = nullptr;
    QRadioButton *Step150rbtUaDocYes = nullptr;
    QRadioButton *Step150rbtUaDocNo = nullptr;
    QLabel *Step150lbUaDocYesInfo = nullptr;
    QLabel *Step150lbUaDocNoInfo = nullptr;

private:
    void Step150rbtIsUaYesClick();
    void Step150rbtUaDocYesClick();

    // Held by reference, so the TDM passed to the constructor must outlive the page.
    TDM &DM;
};
