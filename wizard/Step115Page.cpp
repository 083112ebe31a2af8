#include "wizard/Step115Page.h"

#include "wizard/StepTextView.h"

#include <QCheckBox>

Step115Page::Step115Page(MemTable &process, QWidget *parent)
    : QWidget(parent)
{
    Step115reInfo = new StepTextView(process, true, this);
    Step115reInfo->setObjectName(QStringLiteral("Step115reInfo"));
    Step115reInfo->setGeometry(0, 0, 610, 413);

    Step115cbxRead =
        new QCheckBox(QStringLiteral("Із Порядком проведення КАДО в 2014 році ознайомився"), this);
    Step115cbxRead->setObjectName(QStringLiteral("Step115cbxRead"));
    Step115cbxRead->setGeometry(16, 419, 481, 22);
    connect(Step115cbxRead, &QCheckBox::toggled, this, &Step115Page::readChanged);
}

bool Step115Page::forwardEnabled() const
{
    return Step115cbxRead->isChecked();
}
