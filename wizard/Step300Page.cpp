#include "wizard/Step300Page.h"

#include "wizard/StepControls.h"
#include "wizard/StepTextView.h"

#include <QPushButton>

Step300Page::Step300Page(MemTable &process, QWidget *parent)
    : QWidget(parent)
{
    auto *info = new StepTextView(process, false, this);
    info->setGeometry(0, 0, 610, 448);

    Step300btnPrintCard = new QPushButton(QStringLiteral("Друк документів"), this);
    Step300btnPrintCard->setObjectName(QStringLiteral("Step300btnPrintCard"));
    Step300btnPrintCard->setToolTip(
        QStringLiteral("Переглянути й надрукувати інструкцію, картку та контрольний лист"));
    Step300btnPrintCard->setFont(serifFont(19, true));
    Step300btnPrintCard->setGeometry(195, 340, 220, 48);
    Step300btnPrintCard->setAutoDefault(false);
}
