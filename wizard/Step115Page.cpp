#include "wizard/Step115Page.h"

#include "data/TDM.h"
#include "wizard/StepTextView.h"

#include <QCheckBox>

Step115Page::Step115Page(TDM &dm, QWidget *parent)
    : StepPage(parent)
{
    Step115reInfo = new StepTextView(dm.mdProcess, 115, true, this);
    Step115reInfo->setObjectName(QStringLiteral("Step115reInfo"));
    Step115reInfo->setGeometry(0, 0, 610, 413);

    Step115cbxRead =
        new QCheckBox(QStringLiteral("Із Порядком проведення КАДО в 2014 році ознайомився"), this);
    Step115cbxRead->setObjectName(QStringLiteral("Step115cbxRead"));
    // As wide as its caption needs, at whatever size the desktop's text is.
    Step115cbxRead->move(16, 419);
    Step115cbxRead->resize(qMax(481, Step115cbxRead->sizeHint().width()), 22);
    connect(Step115cbxRead, &QCheckBox::toggled, this, &StepPage::answerChanged);
}

StepVerdict Step115Page::CheckEditorsState()
{
    return StepVerdict{Step115cbxRead->isChecked(), 0, 0};
}
