#pragma once

#include "wizard/StepPage.h"

class QRadioButton;
class TDM;

// Step 140: reached after a refusal on step 130; the candidate confirms or withdraws it.
class Step140Page final : public StepPage {
    Q_OBJECT

public:
    explicit Step140Page(TDM &dm, QWidget *parent = nullptr);

    StepVerdict CheckEditorsState() override;

    QRadioButton *Step140rbtYes = nullptr;
    QRadioButton *Step140rbtNo = nullptr;

private:
    TDM &DM;
};
