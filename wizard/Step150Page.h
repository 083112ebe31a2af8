#pragma once

#include "wizard/StepVerdict.h"

#include <QWidget>

class QFrame;
class QLabel;
class QRadioButton;
class TDM;

// Step 150: citizenship, and for a non-citizen the document that allows registration.
class Step150Page final : public QWidget {
    Q_OBJECT

public:
    explicit Step150Page(QWidget *parent = nullptr);

    StepVerdict Step150CheckEditorsState(TDM &dm) const;

    QLabel *Step150lbIsUa = nullptr;
    QRadioButton *Step150rbtIsUaYes = nullptr;
    QRadioButton *Step150rbtIsUaNo = nullptr;
    QFrame *Step150gbxUaDoc = nullptr;
    QLabel *Step150lbUaDoc = nullptr;
    QRadioButton *Step150rbtUaDocYes = nullptr;
    QRadioButton *Step150rbtUaDocNo = nullptr;
    QLabel *Step150lbUaDocYesInfo = nullptr;
    QLabel *Step150lbUaDocNoInfo = nullptr;

signals:
    // Asks the frame to run the check routine; the page updates its panels afterwards.
    void answerChanged();

private:
    void Step150rbtIsUaYesClick();
    void Step150rbtUaDocYesClick();
};
