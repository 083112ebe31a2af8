/*
 * Builds step 140, where a candidate who refused consent on step 130 either gives it or withdraws
 * from registration. The two answers are radio buttons under the step's text. CheckEditorsState
 * turns the checked one into the next step and the consent flag.
 */
#include "wizard/Step140Page.h"

#include "data/TDM.h"
#include "platform/ActionGuard.h"
#include "wizard/StepControls.h"
#include "wizard/StepTextView.h"

#include <QRadioButton>
#include <QVBoxLayout>

Step140Page::Step140Page(TDM &dm, QWidget *parent)
    : StepPage(parent)
    , DM(dm)
{
    auto *info = new StepTextView(DM.mdProcess, 140, false, this);

    Step140rbtYes = makeRadio(
        QStringLiteral("Надаю згоду на обробку персональних даних. Продовжити реєстрацію"),
        "Step140rbtYes", serifFont(15, false), this);
    Step140rbtNo = makeRadio(QStringLiteral("Відмовляюся від реєстрації"), "Step140rbtNo",
                             serifFont(15, false), this);

    // The answers follow the warning, however long the desktop's text makes it.
    QVBoxLayout *column = edgeToEdgeColumn(this);
    column->setSpacing(30);
    column->addWidget(info);
    addIndented(column, Step140rbtYes, 69);
    addIndented(column, Step140rbtNo, 69);
    column->addStretch(1);
    // The state, not a click: a screen reader or a program sets it without clicking.
    for (QRadioButton *button : {Step140rbtYes, Step140rbtNo})
        guardedConnect(button, &QRadioButton::toggled, this, &Step140Page::answerChanged);
}

StepVerdict Step140Page::CheckEditorsState()
{
    StepVerdict verdict;
    verdict.forwardEnabled = Step140rbtYes->isChecked() || Step140rbtNo->isChecked();
    // Back always leads to the consent question on 130.
    verdict.prevTag = 130;
    // Withdrawing leads to step 900; consenting leaves the tag at 0.
    verdict.nextTag = Step140rbtNo->isChecked() ? 900 : 0;
    // Written on every check, so with neither answer checked the flag is false. Step 150 reads it
    // to choose where back leads.
    DM.ConsentGiven = Step140rbtYes->isChecked();
    return verdict;
}
