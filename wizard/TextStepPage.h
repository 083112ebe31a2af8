#pragma once

#include "wizard/StepPage.h"

class TDM;

// A step that only shows its text from the step list; the way forward is open.
class TextStepPage : public StepPage {
    Q_OBJECT

public:
    explicit TextStepPage(TDM &dm, QWidget *parent = nullptr);
};
