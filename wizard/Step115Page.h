#pragma once

#include "wizard/StepPage.h"

class QCheckBox;
class StepTextView;
class TDM;

// Step 115: the campaign regulations, which the candidate scrolls through and confirms reading.
class Step115Page final : public StepPage {
    Q_OBJECT

public:
    explicit Step115Page(TDM &dm, QWidget *parent = nullptr);

    // The way forward opens once the candidate confirms having read the regulations.
    StepVerdict CheckEditorsState() override;

    StepTextView *Step115reInfo = nullptr;
    QCheckBox *Step115cbxRead = nullptr;
};
