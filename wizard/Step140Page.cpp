#include "wizard/Step140Page.h"

#include "data/TDM.h"
#include "wizard/StepFonts.h"
#include "wizard/StepTextView.h"

#include <QRadioButton>

Step140Page::Step140Page(MemTable &process, QWidget *parent)
    : QWidget(parent)
{
    auto *info = new StepTextView(process, false, this);
    info->setGeometry(0, 0, 610, 448);

    Step140rbtYes = new QRadioButton(
        QStringLiteral("Надаю згоду на обробку персональних даних. Продовжити реєстрацію"), this);
    Step140rbtNo = new QRadioButton(QStringLiteral("Відмовляюся від реєстрації"), this);
    Step140rbtYes->setObjectName(QStringLiteral("Step140rbtYes"));
    Step140rbtNo->setObjectName(QStringLiteral("Step140rbtNo"));
    for (QRadioButton *button : {Step140rbtYes, Step140rbtNo}) {
        button->setFont(serifFont(15, false));
        button->adjustSize();
        connect(button, &QRadioButton::clicked, this, &Step140Page::answerChanged);
    }
    Step140rbtYes->setGeometry(69, 137, 476, Step140rbtYes->height());
    Step140rbtNo->move(69, 189);
}

StepVerdict Step140Page::Step140CheckEditorsState(TDM &dm) const
{
    StepVerdict verdict;
    verdict.forwardEnabled = Step140rbtYes->isChecked() || Step140rbtNo->isChecked();
    verdict.prevTag = 130;
    verdict.nextTag = Step140rbtNo->isChecked() ? 900 : 0;
    dm.ConsentGiven = Step140rbtYes->isChecked();
    return verdict;
}
