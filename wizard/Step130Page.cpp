#include "wizard/Step130Page.h"

#include "data/TDM.h"
#include "platform/ActionGuard.h"
#include "wizard/StepControls.h"
#include "wizard/StepTextView.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

Step130Page::Step130Page(TDM &dm, QWidget *parent)
    : StepPage(parent)
    , DM(dm)
{
    auto *info = new StepTextView(DM.mdProcess, 130, false, this);

    Step130lbOPDAccept =
        new QLabel(QStringLiteral("Чи надаєте згоду на обробку персональних даних?"), this);
    Step130lbOPDAccept->setFont(serifFont(15, true));
    Step130rbtYes = makeRadio(QStringLiteral("Так"), "Step130rbtYes", serifFont(19, true), this);
    Step130rbtNo = makeRadio(QStringLiteral("Ні"), "Step130rbtNo", serifFont(19, true), this);

    // The question follows the notice, however long the desktop's text makes it.
    QVBoxLayout *column = edgeToEdgeColumn(this);
    column->addWidget(info);
    column->addSpacing(40);
    addIndented(column, questionGroup(Step130lbOPDAccept, {Step130rbtYes, Step130rbtNo}, 32), 45,
                RowWidth::Whole);
    column->addStretch(1);
    // The state, not a click: a screen reader or a program sets it without clicking.
    for (QRadioButton *button : {Step130rbtYes, Step130rbtNo})
        guardedConnect(button, &QRadioButton::toggled, this, &Step130Page::answerChanged);
}

StepVerdict Step130Page::CheckEditorsState()
{
    StepVerdict verdict;
    verdict.forwardEnabled = Step130rbtYes->isChecked() || Step130rbtNo->isChecked();
    // Consent skips the confirmation step.
    verdict.nextTag = Step130rbtNo->isChecked() ? 140 : 150;
    DM.ConsentGiven = Step130rbtYes->isChecked();
    return verdict;
}
