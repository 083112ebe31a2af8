/*
 * Builds step 115: the regulations text from the process table above a check box confirming it was
 * read. The way forward opens only while the box is checked.
 */
#include "wizard/Step115Page.h"

#include "data/TDM.h"
#include "platform/ActionGuard.h"
#include "wizard/StepControls.h"
#include "wizard/StepTextView.h"

#include <QCheckBox>
#include <QVBoxLayout>

Step115Page::Step115Page(TDM &dm, QWidget *parent)
    : StepPage(parent)
{
    Step115reInfo = new StepTextView(dm.mdProcess, 115, true, this);
    Step115reInfo->setObjectName(QStringLiteral("Step115reInfo"));

    Step115cbxRead =
        new QCheckBox(QStringLiteral("Із Порядком проведення КАДО в 2014 році ознайомився"), this);
    Step115cbxRead->setObjectName(QStringLiteral("Step115cbxRead"));
    QVBoxLayout *column = edgeToEdgeColumn(this);
    column->setContentsMargins(0, 0, 0, 7);
    column->setSpacing(6);
    column->addWidget(Step115reInfo, 1);
    addIndented(column, Step115cbxRead, 16);
    // Checking and unchecking both emit answerChanged, so the verdict is asked for again and can
    // close the way once more.
    guardedConnect(Step115cbxRead, &QCheckBox::toggled, this, &StepPage::answerChanged);
}

StepVerdict Step115Page::CheckEditorsState()
{
    return StepVerdict{Step115cbxRead->isChecked(), 0, 0};
}
