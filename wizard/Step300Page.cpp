#include "wizard/Step300Page.h"

#include "data/TDM.h"
#include "platform/ActionGuard.h"
#include "platform/widgets/ClickOnce.h"
#include "wizard/PrintFlow.h"
#include "wizard/StepControls.h"
#include "wizard/StepTextView.h"

#include <QPushButton>
#include <QVBoxLayout>

Step300Page::Step300Page(TDM &dm, Reports &reports, QWidget *parent)
    : StepPage(parent)
    , DM(dm)
    , m_reports(reports)
{
    auto *info = new StepTextView(DM.mdProcess, 300, false, this);
    Step300btnPrintCard = new QPushButton(QStringLiteral("Друк документів"), this);
    (new ClickOnce(this))->guard(Step300btnPrintCard);
    Step300btnPrintCard->setObjectName(QStringLiteral("Step300btnPrintCard"));
    Step300btnPrintCard->setToolTip(
        QStringLiteral("Переглянути й надрукувати інструкцію, картку та контрольний лист"));
    Step300btnPrintCard->setFont(serifFont(19, true));
    Step300btnPrintCard->setMinimumSize(220, 48);
    Step300btnPrintCard->setAutoDefault(false);
    // The keyboard enters the step on the button: a screen reader reads the step's text with it.
    Step300btnPrintCard->setAccessibleDescription(info->toPlainText());
    // The button follows the text, however long the desktop's text makes it.
    QVBoxLayout *column = edgeToEdgeColumn(this);
    column->addWidget(info);
    column->addSpacing(20);
    column->addWidget(Step300btnPrintCard, 0, Qt::AlignHCenter);
    column->addStretch(1);
    guardedConnect(Step300btnPrintCard, &QPushButton::clicked, this,
                   &Step300Page::Step300btnPrintCardClick);
}

StepVerdict Step300Page::CheckEditorsState()
{
    return StepVerdict{false, 0, 0};
}

QWidget *Step300Page::enter(bool)
{
    return Step300btnPrintCard;
}

void Step300Page::Step300btnPrintCardClick()
{
    // A new attempt closes the way forward until the whole set is confirmed again.
    emit answerChanged();
    if (printDocuments(DM, m_reports, window()))
        emit completed();
}
