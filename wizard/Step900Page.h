#pragma once

#include "wizard/TextStepPage.h"

// Step 900: the end of the wizard, its text under a chequered finish flag.
class Step900Page final : public TextStepPage {
    Q_OBJECT

public:
    explicit Step900Page(TDM &dm, QWidget *parent = nullptr);
};
