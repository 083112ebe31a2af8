#include "wizard/TextStepPage.h"

#include "data/TDM.h"
#include "wizard/StepTextView.h"

TextStepPage::TextStepPage(TDM &dm, QWidget *parent)
    : StepPage(parent)
{
    auto *text = new StepTextView(dm.mdProcess, false, this);
    text->setGeometry(0, 0, 610, 448);
}
