#pragma once

#include "wizard/StepPage.h"

class QLabel;
class QRadioButton;
class TDM;

// Step 130: the notice on personal data and the consent question.
class Step130Page final : public StepPage {
    Q_OBJECT

public:
    explicit Step130Page(TDM &dm, QWidget *parent = nullptr);

    StepVerdict CheckEditorsState() override;

    QLabel *Step130lbOPDAccept = nullptr;
    QRadioButton *Step130rbtYes = nullptr;
    QRadioButton *Step130rbtNo = nullptr;

private:
    TDM &DM;
};
