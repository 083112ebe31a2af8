#include "tests/support/AccessibleProbe.h"
#include "tests/support/WizardFixture.h"
#include "wizard/SidePanel.h"
#include "wizard/Step130Page.h"
#include "wizard/StepList.h"
#include "wizard/StepTextView.h"

#include <QAccessibleTextInterface>
#include <QStackedWidget>

#include <QTest>

namespace {

const QStringList kStepNames{"СТАРТ",
                             "Вступ",
                             "Порядок проведення КАДО",
                             "Перелік необхідних документів",
                             "Повідомлення про обробку персональних даних",
                             "Підтвердження згоди на обробку персональних даних",
                             "Установлення громадянства",
                             "Основні реєстраційні дані",
                             "Адресна та інша інформація",
                             "Застереження",
                             "Вибір предметів",
                             "Друк реєстраційних документів",
                             "Формування комплекту реєстраційних документів",
                             "ФІНІШ"};

// Brings the wizard to a step: along the general path, or through refused consent for the
// steps only that path reaches.
void bringTo(Wizard &w, int tag)
{
    if (tag == 140 || tag == 900) {
        w.walkTo(130);
        w.perform("consent:no");
        w.perform(">");
        if (tag == 900) {
            w.perform("confirm:no");
            w.perform(">");
        }
        return;
    }
    w.walkTo(tag);
}

// The names of the groups a control lies in, outermost first, as a screen reader reads them
// when the keyboard comes into them.
QStringList groupsAround(QWidget *control)
{
    QStringList names;
    QAccessibleInterface *at = QAccessible::queryAccessibleInterface(control);
    for (at = at ? at->parent() : nullptr; at; at = at->parent())
        if (at->role() == QAccessible::Grouping && !at->text(QAccessible::Name).isEmpty())
            names.prepend(at->text(QAccessible::Name));
    return names;
}

// What a screen reader says of a text as the keyboard arrives in it: the line the caret is on
// (it arrives at the start), then the description.
QString heardOnArrival(QWidget *text)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(text);
    int start = 0;
    int end = 0;
    const QString line =
        reader->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    return line + QLatin1Char('\n') + reader->text(QAccessible::Description);
}

void addStepRows()
{
    QTest::addColumn<int>("tag");
    for (int tag : {100, 110, 115, 120, 130, 140, 150, 200, 210, 220, 230, 300, 310, 900})
        QTest::addRow("%d", tag) << tag;
}

} // namespace

class tst_WizardAccessible : public QObject {
    Q_OBJECT

private slots:
    void stepListReadsTheStepsWithTheCurrentOneSelected_data() { addStepRows(); }

    void stepListReadsTheStepsWithTheCurrentOneSelected()
    {
        QFETCH(int, tag);
        Wizard w;
        bringTo(w, tag);
        QAccessibleInterface *list =
            QAccessible::queryAccessibleInterface(w.frm->pcLeftSide->grdProcess);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name),
                 QStringLiteral("Етапи створення зави-реєстраційної картки"));
        QStringList names;
        QStringList selected;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface *step = list->child(i);
            QCOMPARE(step->role(), QAccessible::ListItem);
            names << step->text(QAccessible::Name);
            if (step->state().selected)
                selected << names.last();
        }
        QCOMPARE(names, kStepNames);
        QCOMPARE(selected, QStringList{w.dm.mdProcess.value("PageName").toString()});
        QCOMPARE(w.dm.mdProcess.value("PageTag").toInt(), tag);
    }

    // Where the keyboard lands on entering a step, a screen reader reads the named groups it
    // lies in: the step's title first.
    void theStepIsReadAsTheKeyboardEntersIt_data() { addStepRows(); }

    void theStepIsReadAsTheKeyboardEntersIt()
    {
        QFETCH(int, tag);
        if (tag == 100)
            QSKIP("the first step is entered by starting the program, on its start button");
        Wizard w;
        QApplication::setActiveWindow(w.frm.get());
        bringTo(w, tag);
        QCOMPARE(groupsAround(QApplication::focusWidget()).value(0),
                 w.dm.mdProcess.value("PageName").toString());
    }

    void theAnswersAreReadUnderTheirQuestion_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("question");
        const QString consent = "Чи надаєте згоду на обробку персональних даних?";
        const QString citizen = "Чи є Ви громадянином України?";
        const QString document = "Чи маєте посвідчення закордонного українця або документ, що "
                                 "підтверджує законність перебування в Україні?";
        QTest::newRow("consent: yes") << 130 << ""
                                      << "Step130rbtYes" << consent;
        QTest::newRow("consent: no") << 130 << ""
                                     << "Step130rbtNo" << consent;
        QTest::newRow("citizen: yes") << 150 << ""
                                      << "Step150rbtIsUaYes" << citizen;
        QTest::newRow("citizen: no") << 150 << ""
                                     << "Step150rbtIsUaNo" << citizen;
        QTest::newRow("document: yes") << 150 << "citizen:no"
                                       << "Step150rbtUaDocYes" << document;
        QTest::newRow("document: no") << 150 << "citizen:no"
                                      << "Step150rbtUaDocNo" << document;
    }

    void theAnswersAreReadUnderTheirQuestion()
    {
        QFETCH(int, tag);
        QFETCH(QString, answers);
        QFETCH(QString, radio);
        QFETCH(QString, question);
        Wizard w;
        bringTo(w, tag);
        if (!answers.isEmpty())
            QVERIFY(w.perform(answers));
        auto *button = w.frm->activePage()->findChild<QWidget *>(radio);
        QVERIFY(button && button->isVisible());
        QCOMPARE(groupsAround(button).mid(1), QStringList{question});
    }

    // Every step's text is a document the keyboard reads: in the Tab order, read whole by a
    // screen reader as the keyboard arrives (its description), its caret moved by the arrows,
    // its focus shown. Where the keyboard enters on a step, the step's text is heard.
    void theStepTextIsReadByTheKeyboard_data()
    {
        QTest::addColumn<int>("tag");
        for (int tag : {110, 115, 120, 130, 140, 220, 300, 310, 900})
            QTest::addRow("%d", tag) << tag;
    }

    void theStepTextIsReadByTheKeyboard()
    {
        QFETCH(int, tag);
        Wizard w;
        QApplication::setActiveWindow(w.frm.get());
        bringTo(w, tag);
        auto *text = w.frm->activePage()->findChild<StepTextView *>();
        QVERIFY(text);
        QVERIFY(AccessibleProbe::tabChain(w.frm.get()).contains(AccessibleProbe::nameOf(text)));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(text);
        QVERIFY(reader->state().focusable);
        QVERIFY(reader->state().readOnly);
        QVERIFY(!text->toPlainText().trimmed().isEmpty());
        QVERIFY(reader->textInterface());
        // A screen reader reads the caret's line, then the description: the whole text, once.
        QCOMPARE(heardOnArrival(text).simplified(), text->toPlainText().simplified());
        // Heard on entering: the focus is in the text, or on a control that carries it.
        QWidget *entered = QApplication::focusWidget();
        QVERIFY(entered == text || entered->accessibleDescription() == text->toPlainText());

        text->setFocus(Qt::TabFocusReason);
        QCOMPARE(text->textCursor().position(), 0);
        QTest::keyClick(text, Qt::Key_Down);
        QTest::keyClick(text, Qt::Key_End);
        QVERIFY(text->textCursor().position() > 0);
        QCOMPARE(reader->textInterface()->cursorPosition(), text->textCursor().position());
    }

    // The sheet's text tells the registration number and where to post the set: a screen reader
    // reads both.
    void theRegistrationNumberAndTheAddressAreHeard()
    {
        Wizard w;
        QApplication::setActiveWindow(w.frm.get());
        bringTo(w, 310);
        auto *text = qobject_cast<StepTextView *>(QApplication::focusWidget());
        QVERIFY(text);
        const QString heard = heardOnArrival(text);
        const QString number = w.dm.mdStudent.value("RegNum").toString();
        QVERIFY(!number.isEmpty());
        QVERIFY2(heard.contains(number), qPrintable(heard));
        for (const char *field : {"PlaceAddress", "PostIndex"}) {
            const QString part = w.dm.mdRegCenters.value(field).toString();
            QVERIFY(!part.isEmpty());
            QVERIFY2(heard.contains(part), field);
        }
        QVERIFY(!heard.contains("@@"));
    }

    // Between the window and the step a screen reader meets no layer it would announce: the
    // steps' stack is a filler that holds the shown step only.
    void noLayerIsAnnouncedAroundTheStep_data() { addStepRows(); }

    void noLayerIsAnnouncedAroundTheStep()
    {
        QFETCH(int, tag);
        Wizard w;
        bringTo(w, tag);
        QAccessibleInterface *stack = QAccessible::queryAccessibleInterface(w.frm->pcSteps);
        QCOMPARE(stack->role(), QAccessible::Client);
        QCOMPARE(stack->childCount(), 1);
        QCOMPARE(stack->child(0)->object(), w.frm->activePage());
        QCOMPARE(stack->indexOfChild(stack->child(0)), 0);
        QCOMPARE(stack->child(0)->parent()->object(), w.frm->pcSteps);
    }

    void everyControlTheKeyboardReachesHasAName_data() { addStepRows(); }

    void everyControlTheKeyboardReachesHasAName()
    {
        QFETCH(int, tag);
        Wizard w;
        bringTo(w, tag);
        QCOMPARE(AccessibleProbe::unnamedControls(w.frm.get()).join(", "), QString());
    }
    // A step whose entry focuses nothing must give the keyboard to the step, not leave it on
    // a button far away: on the exit button, say, where Enter would end the program.
    void focusGoesToTheStep_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("focused");
        // The notice first, which a screen reader reads, then Tab to the answers.
        QTest::newRow("consent refused: the confirmation has no answer yet") << "consent:no"
                                                                             << "Текст етапу";
        QTest::newRow("consent given: the citizenship has no answer yet") << "consent:yes"
                                                                          << "Так";
    }

    void focusGoesToTheStep()
    {
        QFETCH(QString, answer);
        QFETCH(QString, focused);
        Wizard w;
        bringTo(w, 130);
        w.perform(answer);
        QApplication::setActiveWindow(w.frm.get());
        w.frm->btnExit->setFocus();
        w.frm->NavigateButtonClick(1);
        QCOMPARE(AccessibleProbe::nameOf(QApplication::focusWidget()), focused);
    }

    // Tab goes round as the window reads: the side panel, the page top to bottom, then the
    // button bar from left to right. Only what can be used is visited: a group of radio
    // buttons once, disabled editors not at all.
    void tabFollowsTheReadingOrder_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("page");
        QTest::addColumn<QStringList>("buttons");
        const QStringList back{"Вихід", "Про програму", "Повернутись"};
        const QStringList both = back + QStringList{"Далі"};
        const QString text = "Текст етапу";
        QTest::newRow("100") << 100 << "" << QStringList{text}
                             << QStringList{"Вихід", "Про програму", "СТАРТ"};
        QTest::newRow("115") << 115 << ""
                             << QStringList{text,
                                            "Із Порядком проведення КАДО в 2014 році ознайомився"}
                             << back;
        QTest::newRow("130") << 130 << "consent:yes" << QStringList{text, "Так"} << both;
        QTest::newRow("210 unanswered")
            << 210 << ""
            << QStringList{"Вибрати назву адміністративно-територіальної одиниці",
                           "Поштовий індекс", "Тип вулиці", "Ні", "Ні"}
            << back;
        QTest::newRow("210 answered")
            << 210 << "address"
            << QStringList{"Вибрати назву адміністративно-територіальної одиниці",
                           "Поштовий індекс",
                           "Тип вулиці",
                           "Назва вулиці",
                           "№ будинку, корпус (якщо є)",
                           "№ квартири",
                           "Ні",
                           "Ні"}
            << both;
        QStringList subjects{"Українська мова і література",
                             "Історія України",
                             "Математика",
                             "Всесвітня історія",
                             "Фізика",
                             "Хімія",
                             "Біологія",
                             "Географія",
                             "Світова література",
                             "Російська мова",
                             "Англійська мова",
                             "Французька мова",
                             "Німецька мова",
                             "Іспанська мова"};
        QTest::newRow("230") << 230 << "" << subjects << back;
        QTest::newRow("230 with languages")
            << 230 << "history literature"
            << subjects
                   + QStringList{"Історія України: мова складання тесту",
                                 "Світова література: мова складання тесту"}
            << both;
        QTest::newRow("300") << 300 << "" << QStringList{text, "Друк документів"} << back;
        QTest::newRow("900") << 900 << "" << QStringList{text}
                             << QStringList{"Вихід", "Про програму", "ФІНІШ"};
    }

    void tabFollowsTheReadingOrder()
    {
        QFETCH(int, tag);
        QFETCH(QString, answers);
        QFETCH(QStringList, page);
        QFETCH(QStringList, buttons);
        Wizard w;
        bringTo(w, tag);
        for (const QString &answer : answers.split(' ', Qt::SkipEmptyParts)) {
            if (answer == "history")
                stepPage<Step230Page>(*w.frm).checkBox(2)->click();
            else if (answer == "literature")
                stepPage<Step230Page>(*w.frm).checkBox(17)->click();
            else
                w.perform(answer);
        }
        const QString sidePanel = "Етапи створення зави-реєстраційної картки";
        const QStringList chain = AccessibleProbe::tabChain(w.frm.get());
        QCOMPARE(AccessibleProbe::fromFirst(chain, sidePanel).join(" | "),
                 (QStringList{sidePanel} + page + buttons).join(" | "));
    }
};

QTEST_MAIN(tst_WizardAccessible)
#include "tst_WizardAccessible.moc"
