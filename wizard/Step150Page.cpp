#include "wizard/Step150Page.h"

#include "data/TDM.h"
#include "platform/ActionGuard.h"
#include "wizard/StepControls.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel *wrappedLabel(const char *text, QWidget *parent)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

Step150Page::Step150Page(TDM &dm, QWidget *parent)
    : StepPage(parent)
    , DM(dm)
{
    Step150lbIsUa = new QLabel(QStringLiteral("Чи є Ви громадянином України?"), this);
    Step150lbIsUa->setFont(serifFont(15, true));
    Step150rbtIsUaYes =
        makeRadio(QStringLiteral("Так"), "Step150rbtIsUaYes", serifFont(19, true), this);
    Step150rbtIsUaNo =
        makeRadio(QStringLiteral("Ні"), "Step150rbtIsUaNo", serifFont(19, true), this);

    Step150gbxUaDoc = new QFrame(this);
    Step150gbxUaDoc->setObjectName(QStringLiteral("Step150gbxUaDoc"));
    Step150gbxUaDoc->setStyleSheet(
        QStringLiteral("#Step150gbxUaDoc { border: 1px solid rgb(192, 192, 192); }"));
    Step150gbxUaDoc->hide();

    Step150lbUaDoc = wrappedLabel("Чи маєте посвідчення закордонного українця або документ, що "
                                  "підтверджує законність перебування в Україні?",
                                  Step150gbxUaDoc);
    Step150lbUaDoc->setFont(serifFont(15, true));
    Step150rbtUaDocYes =
        makeRadio(QStringLiteral("Так"), "Step150rbtUaDocYes", font(), Step150gbxUaDoc);
    Step150rbtUaDocNo =
        makeRadio(QStringLiteral("Ні"), "Step150rbtUaDocNo", font(), Step150gbxUaDoc);
    Step150lbUaDocYesInfo = wrappedLabel(
        "До документів і матеріалів, що надаються для реєстрації, докладіть копію посвідчення "
        "закордонного українця або документа, що підтверджує законність Вашого перебування в "
        "Україні.",
        Step150gbxUaDoc);
    Step150lbUaDocNoInfo = wrappedLabel(
        "Просимо ознайомитися з особливостями прийому та навчання іноземців та осіб без "
        "громадянства у вищих навчальних закладах, які визначено в розділі XX Умов прийому до "
        "вищих навчальних закладів України в 2014 році, затверджених наказом центрального органу "
        "виконавчої влади у сфері освіти від 29.10.2013 року № 1510.",
        Step150gbxUaDoc);
    // A notice, and the panel itself, keep their room while hidden: "Ні" stays under the
    // pointer as the notice above it goes, and the window is as large as the step ever needs.
    for (QWidget *shownLater : std::initializer_list<QWidget *>{
             Step150lbUaDocYesInfo, Step150lbUaDocNoInfo, Step150gbxUaDoc}) {
        QSizePolicy kept = shownLater->sizePolicy();
        kept.setRetainSizeWhenHidden(true);
        shownLater->setSizePolicy(kept);
    }
    // The notices are long; the form's small face keeps them short. Each stands under its
    // answer, in line with the answer's caption.
    for (QLabel *notice : {Step150lbUaDocYesInfo, Step150lbUaDocNoInfo}) {
        notice->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        notice->setIndent(27);
        notice->hide();
    }

    auto *panel = new QVBoxLayout(Step150gbxUaDoc);
    panel->setContentsMargins(21, 7, 15, 7);
    panel->addWidget(questionGroup(
        Step150lbUaDoc,
        {Step150rbtUaDocYes, Step150lbUaDocYesInfo, Step150rbtUaDocNo, Step150lbUaDocNoInfo}, 32));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(21, 21, 25, 0);
    column->addWidget(questionGroup(Step150lbIsUa, {Step150rbtIsUaYes, Step150rbtIsUaNo}, 32));
    addIndented(column, Step150gbxUaDoc, 32, RowWidth::Whole);
    column->addStretch(1);
    // Qt's automatic exclusivity would also reach into the panel, so each pair gets its group.
    for (auto pair : {std::pair{Step150rbtIsUaYes, Step150rbtIsUaNo},
                      std::pair{Step150rbtUaDocYes, Step150rbtUaDocNo}}) {
        auto *group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
    }
    // The state, not a click: a screen reader or a program sets it without clicking.
    for (QRadioButton *button : {Step150rbtIsUaYes, Step150rbtIsUaNo})
        guardedConnect(button, &QRadioButton::toggled, this, &Step150Page::Step150rbtIsUaYesClick);
    for (QRadioButton *button : {Step150rbtUaDocYes, Step150rbtUaDocNo})
        guardedConnect(button, &QRadioButton::toggled, this, &Step150Page::Step150rbtUaDocYesClick);
}

void Step150Page::Step150rbtIsUaYesClick()
{
    emit answerChanged();
    Step150gbxUaDoc->setVisible(Step150rbtIsUaNo->isChecked());
}

void Step150Page::Step150rbtUaDocYesClick()
{
    emit answerChanged();
    Step150lbUaDocYesInfo->setVisible(Step150rbtUaDocYes->isChecked());
    Step150lbUaDocNoInfo->setVisible(Step150rbtUaDocNo->isChecked());
}

StepVerdict Step150Page::CheckEditorsState()
{
    const bool citizen = Step150rbtIsUaYes->isChecked();
    const bool notCitizen = Step150rbtIsUaNo->isChecked();
    const bool hasDoc = Step150rbtUaDocYes->isChecked();
    const bool noDoc = Step150rbtUaDocNo->isChecked();

    StepVerdict verdict;
    verdict.nextTag = notCitizen && noDoc ? 900 : 0;
    verdict.forwardEnabled = citizen || (notCitizen && (hasDoc || noDoc));
    // With consent given on step 130 the confirmation step was skipped, so back skips it too.
    if (DM.ConsentGiven)
        verdict.prevTag = 130;
    DM.IsUaCitizen = citizen;
    return verdict;
}
