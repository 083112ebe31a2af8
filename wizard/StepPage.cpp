/*
 * Defaults for pages without answers: forward open, page order kept, no editors.
 */
#include "wizard/StepPage.h"

StepVerdict StepPage::CheckEditorsState()
{
    return StepVerdict{true, 0, 0};
}

QWidget *StepPage::enter(bool)
{
    return nullptr;
}

QList<QWidget *> StepPage::dataEditors() const
{
    return {};
}
