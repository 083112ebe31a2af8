// Longer than our files usually are: the frame's rules (steps, buttons, side panel, closing,
// keyboard and cursor) over one shown wizard each.
#include "wizard/TfrmMain.h"

#include "data/TDM.h"
#include "pickers/TfrmAddress.h"
#include "platform/widgets/CursorToButton.h"
#include "tests/support/WizardFixture.h"
#include "ui/TfrmDoalog.h"
#include "wizard/SidePanel.h"
#include "wizard/Step115Page.h"
#include "wizard/Step130Page.h"
#include "wizard/Step140Page.h"
#include "wizard/Step150Page.h"
#include "wizard/Step210Page.h"
#include "wizard/Step230Page.h"
#include "wizard/Step310Page.h"
#include "wizard/StepList.h"
#include "wizard/StepTextView.h"
#include "wizard/TfrmAbout.h"

#include "platform/widgets/LookupComboBox.h"
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

// Each test builds its own Wizard fixture, which shows a main window over a fresh data module.
// walkTo goes to a step by its tag, and perform carries out one walk token, returning false when
// it cannot. questions counts the confirmations asked, and answer sets what they are answered.
class tst_TfrmMain : public QObject {
    Q_OBJECT

private slots:
    void aboutButtonOpensTheAboutBox()
    {
        Wizard w;
        bool aboutShown = false;
        // The about box is modal, so the click below does not return until the box closes; this
        // zero timer runs inside its loop, records that the box is shown and closes it with its
        // own button.
        QTimer::singleShot(0, w.frm.get(), [&] {
            auto *about = qobject_cast<TfrmAbout *>(QApplication::activeModalWidget());
            aboutShown = about && about->isVisible();
            if (about)
                about->cxButton1->click();
        });
        QTest::mouseClick(w.frm->btnAbout, Qt::LeftButton);
        QVERIFY(aboutShown);
        // After it closes, no about box is left as a child of the main window.
        QVERIFY(w.frm->findChildren<TfrmAbout *>().isEmpty());
        // Opening the about box asks no question.
        QCOMPARE(w.questions, 0);
    }

    void windowFrame()
    {
        Wizard w;
        TfrmMain &f = *w.frm;
        QCOMPARE(f.size(), QSize(835, 515));
        QCOMPARE(f.windowTitle(), QString("КАДО 2014 - Реєстрація"));
        QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
        // The 14 pages match the 14 rows the step list shows.
        QCOMPARE(f.pcSteps->count(), 14);
        QCOMPARE(f.activeTag(), 100);
        QCOMPARE(f.pcLeftSide->currentWidget(), f.pcLeftSide->tsSteps);
        // The trailing spaces belong to the caption and must stay in it.
        QCOMPARE(f.btnForward->text(), QString("Далі       "));
        QCOMPARE(f.btnExit->toolTip(), QString("Перервати процес та закрити програму"));
        QCOMPARE(f.btnStart->toolTip(), QString("Почати роботу з програмою"));
        QCOMPARE(f.btnFinish->toolTip(), QString("Закрити програму"));
        QCOMPARE(f.btnAbout->toolTip(), QString("Інформація про програму"));
    }

    void enterOnTheFirstPageStartsTheWizard()
    {
        Wizard w;
        // On the first page the focus starts on the start button, which is why Enter starts the
        // wizard.
        QCOMPARE(w.frm->focusWidget(), w.frm->btnStart);
        QTest::keyClick(w.frm->focusWidget(), Qt::Key_Return);
        QCOMPARE(w.frm->activeTag(), 110);
        QVERIFY(w.frm->isVisible());
    }

    void sidePanelCaptionsHaveARuleUnderThem()
    {
        Wizard w;
        SidePanel &panel = *w.frm->pcLeftSide;
        panel.setCurrentWidget(panel.tsInfDocs);
        const QImage shown = panel.tsInfDocs->grab().toImage();
        QCOMPARE(panel.documentLinks.size(), 5);
        for (QLabel *label : std::as_const(panel.documentLinks)) {
            // Each caption has a sibling rule whose object name is the caption's name followed by
            // "Rule".
            const auto *rule = panel.tsInfDocs->findChild<QWidget *>(label->objectName() + "Rule");
            QVERIFY(rule);
            // The rule's top edge is not above the caption's last pixel row.
            QVERIFY(rule->y() > label->geometry().bottom() - 1);
            // The middle of the rule's top row is sampled in the grabbed page and must have the
            // rule's colour.
            QCOMPARE(shown.pixelColor(rule->x() + rule->width() / 2, rule->y()),
                     QColor(70, 120, 190));
            // The caption is not cut: it has the height its wrapped lines need.
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
        }
    }

    void yearIsPutIntoSidePanelCaptions()
    {
        Wizard w;
        const QList<DocumentLink *> &links = w.frm->pcLeftSide->documentLinks;
        // The double space in the expected text is kept as it stands.
        QCOMPARE(links.first()->text(), QString("Порядок проведення КАДО  в 2014 році"));
        QCOMPARE(links.at(3)->text(),
                 QString("Умови прийому до вищих навчальних закладів України в 2014 році"));
        // No '%' placeholder may be left in any caption.
        for (QLabel *label : links)
            QVERIFY(!label->text().contains('%'));
    }

    void buttonsPerPage_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("visible"); // S start, F forward, R rewind, X finish
        QTest::newRow("first page") << 100 << "S";
        QTest::newRow("middle page") << 110 << "FR";
        QTest::newRow("printing") << 300 << "FR";
        QTest::newRow("sending") << 310 << "FR";
        QTest::newRow("finish page") << 900 << "X";
    }

    void buttonsPerPage()
    {
        QFETCH(int, tag);
        QFETCH(QString, visible);
        Wizard w;
        // The active tag is checked first, since which buttons are shown depends on the page.
        w.walkTo(tag);
        QCOMPARE(w.frm->activeTag(), tag);
        TfrmMain &f = *w.frm;
        QCOMPARE(f.btnStart->isVisible(), visible.contains('S'));
        QCOMPARE(f.btnForward->isVisible(), visible.contains('F'));
        QCOMPARE(f.btnRewind->isVisible(), visible.contains('R'));
        QCOMPARE(f.btnFinish->isVisible(), visible.contains('X'));
        // The exit and about buttons stay shown on every page in the table.
        QVERIFY(f.btnExit->isVisible() && f.btnAbout->isVisible());
    }

    // On the last step the keyboard starts in its text too, and Enter there finishes, as the
    // button "ФІНІШ" does; the mouse pointer stays where it was.
    void enterInTheLastStepsTextFinishes()
    {
        Wizard w;
        // The window must be active, or focusWidget() would report no real keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(w.frm.get()));
        w.walkTo(900);
        // Arriving on step 900 puts the keyboard in the step's text view.
        auto *text = qobject_cast<StepTextView *>(QApplication::focusWidget());
        QVERIFY(text);
        const QPoint pointer = QCursor::pos();
        QTest::keyClick(text, Qt::Key_Return);
        QVERIFY(!w.frm->isVisible());
        // Finishing ends the card in progress.
        QVERIFY(!w.dm.CardInProgress);
        QCOMPARE(QCursor::pos(), pointer);
    }

    void stepGraph_data()
    {
        QTest::addColumn<QString>("walk");
        QTest::addColumn<QList<int>>("tags"); // the step shown after each navigation
        // ">" steps forward and "<" back, "read" toggles the tick on step 115, and name:value
        // tokens answer a question on the page shown.
        const QString toConsent = "> > read > >";
        // After consent, step 140 is skipped.
        QTest::newRow("whole general path forward")
            << toConsent + " consent:yes > citizen:yes > main > address > > subject > print >"
            << QList<int>{110, 115, 120, 130, 150, 200, 210, 220, 230, 300, 310, 900};
        // Going back retraces every step, and 140 stays skipped.
        QTest::newRow("back through every step")
            << toConsent
                   + " consent:yes > citizen:yes > main > address > > subject > print < < < < < < "
                     "< < < "
                     "<"
            << QList<int>{110, 115, 120, 130, 150, 200, 210, 220, 230, 300, 310,
                          300, 230, 220, 210, 200, 150, 130, 120, 115, 110};
        QTest::newRow("refusal on 130 leads to 140")
            << toConsent + " consent:no >" << QList<int>{110, 115, 120, 130, 140};
        QTest::newRow("refusal confirmed ends the wizard")
            << toConsent + " consent:no > confirm:no >" << QList<int>{110, 115, 120, 130, 140, 900};
        QTest::newRow("consent on 140 goes on to 150") << toConsent + " consent:no > confirm:yes >"
                                                       << QList<int>{110, 115, 120, 130, 140, 150};
        // Answers changed on step 140 before moving on count only as the last one given.
        QTest::newRow("last answer on 140 decides")
            << toConsent + " consent:no > confirm:no confirm:yes >"
            << QList<int>{110, 115, 120, 130, 140, 150};
        QTest::newRow("back from 140 to 130")
            << toConsent + " consent:no > <" << QList<int>{110, 115, 120, 130, 140, 130};
        QTest::newRow("back from 150 to 130 after consent")
            << toConsent + " consent:yes > <" << QList<int>{110, 115, 120, 130, 150, 130};
        // Back from 150 always leads to 130, even when 140 was visited on the way.
        QTest::newRow("back from 150 to 130 also when 140 was visited")
            << toConsent + " consent:no > confirm:yes > <"
            << QList<int>{110, 115, 120, 130, 140, 150, 130};
        QTest::newRow("no citizenship and no document ends the wizard")
            << toConsent + " consent:yes > citizen:no doc:no >"
            << QList<int>{110, 115, 120, 130, 150, 900};
        QTest::newRow("no citizenship with a document goes on")
            << toConsent + " consent:yes > citizen:no doc:yes >"
            << QList<int>{110, 115, 120, 130, 150, 200};
        // A document answer that is hidden again because citizenship became yes no longer stops
        // the wizard.
        QTest::newRow("hidden document answer no longer counts")
            << toConsent + " consent:yes > citizen:no doc:no citizen:yes >"
            << QList<int>{110, 115, 120, 130, 150, 200};
        // Leaving 150 and coming back keeps the consent on 130, so forward opens again at once.
        QTest::newRow("answers are kept when coming back")
            << toConsent + " consent:yes > < > <"
            << QList<int>{110, 115, 120, 130, 150, 130, 150, 130};
    }

    void stepGraph()
    {
        QFETCH(QString, walk);
        QFETCH(QList<int>, tags);
        Wizard w;
        QList<int> seen;
        for (const QString &token : walk.split(' ')) {
            QVERIFY2(w.perform(token), qPrintable("cannot navigate at " + token));
            // Only the tokens that move the wizard record a step; answers do not. "print" moves
            // the wizard from 300 to 310.
            if (token == ">" || token == "<" || token == "print")
                seen << w.frm->activeTag();
        }
        QCOMPARE(seen, tags);
        // The step list follows the wizard.
        QCOMPARE(w.dm.mdProcess.value("PageTag").toInt(), tags.last());
    }

    // The pointer rests where the next step puts its own button: the second click of a double
    // click lands on it and takes no second step, whether the desktop reports it as the second
    // click of a double click or, the pointer having moved, as a click of its own; the keyboard
    // still leads on at once.
    void aDoubleClickTakesOneStep_data()
    {
        QTest::addColumn<QString>("walk");
        QTest::addColumn<bool>("asDoubleClick");
        QTest::addColumn<int>("tag");      // where the double click leads
        QTest::addColumn<int>("keyedTag"); // where Space on the button then leads
        // The walk ends on step 210 with its place of residence chosen.
        const QString toAddress = "> > read > > consent:yes > citizen:yes > main > address";
        QTest::newRow("start, double click") << QString() << true << 110 << 115;
        QTest::newRow("start, a quick second click") << QString() << false << 110 << 115;
        QTest::newRow("address, double click") << toAddress << true << 220 << 230;
        QTest::newRow("address, a quick second click") << toAddress << false << 220 << 230;
    }

    void aDoubleClickTakesOneStep()
    {
        QFETCH(QString, walk);
        QFETCH(bool, asDoubleClick);
        QFETCH(int, tag);
        QFETCH(int, keyedTag);
        Wizard w;
        for (const QString &token : walk.split(' ', Qt::SkipEmptyParts))
            QVERIFY2(w.perform(token), qPrintable("cannot navigate at " + token));
        // On the first page the start button leads on; on any other page the forward button does.
        QPushButton *first = w.frm->btnStart->isVisible() ? w.frm->btnStart : w.frm->btnForward;
        QTest::mouseClick(first, Qt::LeftButton);
        // The forward button stands where the start button stood.
        QPushButton *under = w.frm->btnForward;
        QVERIFY(under->isVisible() && under->isEnabled());
        if (asDoubleClick) {
            // The desktop's own double click: QTest sends a press, release and double-click event
            // to the forward button.
            QTest::mouseDClick(under, Qt::LeftButton);
        } else {
            // 50 ms after the first click's release, which QTest dates half a second back.
            QMouseEvent press(QEvent::MouseButtonPress, under->rect().center(),
                              under->mapToGlobal(under->rect().center()), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            // The press is stamped from the last mouse timestamp minus the double-click interval
            // plus 50 ms, so it is delivered as a plain press rather than as a double click.
            press.setTimestamp(
                ulong(QTest::lastMouseTimestamp - QTest::mouseDoubleClickInterval + 50));
            QApplication::sendEvent(under, &press);
        }
        // The release completes the second click, which must not take a second step.
        QTest::mouseRelease(under, Qt::LeftButton);
        QCOMPARE(w.frm->activeTag(), tag);
        // The keyboard still works at once: Space on the same button leads on one step more.
        under->setFocus();
        QTest::keyClick(under, Qt::Key_Space);
        QCOMPARE(w.frm->activeTag(), keyedTag);
    }

    void forwardWaitsForAnswers_data()
    {
        QTest::addColumn<QString>("walk");
        QTest::addColumn<bool>("enabled");
        // Step 115 waits for its box to be ticked, and a second "read" clears it again.
        QTest::newRow("115 unread") << "> >" << false;
        QTest::newRow("115 read") << "> > read" << true;
        QTest::newRow("115 read then unread") << "> > read read" << false;
        QTest::newRow("130 unanswered") << "> > read > >" << false;
        QTest::newRow("140 unanswered") << "> > read > > consent:no >" << false;
        QTest::newRow("150 unanswered") << "> > read > > consent:yes >" << false;
        // After "no" to citizenship, the document question must be answered as well.
        QTest::newRow("150 no, document unanswered")
            << "> > read > > consent:yes > citizen:no" << false;
        QTest::newRow("200 unanswered") << "> > read > > consent:yes > citizen:yes >" << false;
        QTest::newRow("200 answered") << "> > read > > consent:yes > citizen:yes > main" << true;
        QTest::newRow("230 without a subject")
            << "> > read > > consent:yes > citizen:yes > main > address > >" << false;
        QTest::newRow("230 with a subject")
            << "> > read > > consent:yes > citizen:yes > main > address > > subject" << true;
    }

    void forwardWaitsForAnswers()
    {
        QFETCH(QString, walk);
        QFETCH(bool, enabled);
        Wizard w;
        for (const QString &token : walk.split(' '))
            QVERIFY(w.perform(token));
        QCOMPARE(w.frm->btnForward->isEnabled(), enabled);
        // A disabled forward button never keeps the keyboard focus.
        if (!enabled)
            QVERIFY(w.frm->focusWidget() != w.frm->btnForward);
    }

    void enterLeadsOnFromTheTextAndTheButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
    }

    // Alt+→ and Alt+← step forward and back from wherever the keyboard is, as the buttons do
    // (not past a step that is not answered), and a screen reader tells the keys with them.
    void altArrowsStepForwardAndBack()
    {
        Wizard w;
        QVERIFY(QTest::qWaitForWindowActive(w.frm.get()));
        // A key presses its button as a click would, shown pressed for a moment first.
        const auto press = [&](Qt::Key arrow) {
            // The key goes to whichever widget has the focus, so the shortcut works from anywhere
            // in the window.
            QTest::keyClick(QApplication::focusWidget(), arrow, Qt::AltModifier);
            // The 250 ms wait lets that moment pass, so the step has changed before the tag is
            // read.
            QTest::qWait(250);
            return w.frm->activeTag();
        };
        QCOMPARE(press(Qt::Key_Right), 110); // СТАРТ
        QCOMPARE(press(Qt::Key_Right), 115);
        QCOMPARE(press(Qt::Key_Left), 110);
        QCOMPARE(press(Qt::Key_Right), 115);
        QCOMPARE(press(Qt::Key_Right), 115); // the regulations are not yet read
        for (QPushButton *button : {w.frm->btnForward, w.frm->btnRewind}) {
            QAccessibleActionInterface *actions =
                QAccessible::queryAccessibleInterface(button)->actionInterface();
            QVERIFY(actions);
            const QStringList keys =
                actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
            // A screen reader's key binding for pressing must be the button's own shortcut,
            // written as the platform writes it.
            QCOMPARE(keys, QStringList{button->shortcut().toString(QKeySequence::NativeText)});
            QVERIFY(button->toolTip().contains(button == w.frm->btnForward ? "Alt+→" : "Alt+←"));
        }
        QCOMPARE(w.frm->btnForward->text(), QString("Далі       ")); // the caption stays
    }

    // Entering a step of text puts the keyboard in its text, where Enter leads on; on the
    // forward button Enter presses it.
    void enterLeadsOnFromTheTextAndTheButton()
    {
        QFETCH(int, key);
        Wizard w;
        QVERIFY(QTest::qWaitForWindowActive(w.frm.get()));
        QVERIFY(w.perform(">"));
        auto *text = qobject_cast<StepTextView *>(QApplication::focusWidget());
        QVERIFY(text);
        // The page shown is the one named for the introduction, and it contains the focused text.
        QCOMPARE(w.frm->activePage()->accessibleName(), QString("Вступ"));
        QVERIFY(w.frm->activePage()->isAncestorOf(text));
        QTest::keyClick(text, Qt::Key(key));
        // Enter in the text leads from 110 on to 115.
        QCOMPARE(w.dm.mdProcess.value("PageTag").toInt(), 115);

        w.frm->btnForward->setFocus();
        QTest::keyClick(w.frm->btnForward, Qt::Key(key));
        QCOMPARE(w.dm.mdProcess.value("PageTag").toInt(), 115); // closed until the box is ticked
        QVERIFY(w.perform("read"));
        // Once the box is ticked, the same key on the forward button leads on to 120.
        QTest::keyClick(w.frm->btnForward, Qt::Key(key));
        QCOMPARE(w.dm.mdProcess.value("PageTag").toInt(), 120);
    }

    void assistiveTechnologyAnswers_data()
    {
        QTest::addColumn<QString>("walk");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("nextTag");
        QTest::newRow("115 read") << "> >"
                                  << "Step115cbxRead" << 120;
        QTest::newRow("130 consent") << "> > read > >"
                                     << "Step130rbtYes" << 150;
        QTest::newRow("130 no consent") << "> > read > >"
                                        << "Step130rbtNo" << 140;
        QTest::newRow("140 refusal") << "> > read > > consent:no >"
                                     << "Step140rbtNo" << 900;
        QTest::newRow("150 citizen") << "> > read > > consent:yes >"
                                     << "Step150rbtIsUaYes" << 200;
        QTest::newRow("150 no residence document") << "> > read > > consent:yes > citizen:no"
                                                   << "Step150rbtUaDocNo" << 900;
    }

    // A screen reader toggles a control through the accessibility interface, with no click:
    // the step's rule must still run and open the way on.
    void assistiveTechnologyAnswers()
    {
        QFETCH(QString, walk);
        QFETCH(QString, control);
        QFETCH(int, nextTag);
        Wizard w;
        for (const QString &token : walk.split(' '))
            QVERIFY(w.perform(token));
        // Controls are found by object name anywhere in the window.
        auto *button = w.frm->findChild<QAbstractButton *>(control);
        QVERIFY(button);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible && accessible->actionInterface());
        const QString toggle = QAccessibleActionInterface::toggleAction();
        QVERIFY(accessible->actionInterface()->actionNames().contains(toggle));
        // Only the accessibility action is used, with no mouse or key event, so the page's rule
        // must react to the checked state itself.
        accessible->actionInterface()->doAction(toggle);
        QVERIFY(button->isChecked());
        QVERIFY(w.perform(">"));
        QCOMPARE(w.dm.mdProcess.value("PageTag").toInt(), nextTag);
    }

    void flagsFollowTheAnswers()
    {
        Wizard w;
        // perform's results are not checked here; only the data module's flags are.
        for (const QString &token : QString("> > read > > consent:no").split(' '))
            w.perform(token);
        // Each answer sets its flag at once, before the wizard moves on.
        QVERIFY(!w.dm.ConsentGiven);
        w.perform("consent:yes");
        QVERIFY(w.dm.ConsentGiven);
        w.perform(">");
        w.perform("citizen:no");
        QVERIFY(!w.dm.IsUaCitizen);
        w.perform("citizen:yes");
        QVERIFY(w.dm.IsUaCitizen);
    }

    void citizenshipPanels_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("copyReminder");
        QTest::addColumn<bool>("rulesNotice");
        QTest::newRow("none") << "" << false << false << false;
        QTest::newRow("citizen") << "citizen:yes" << false << false << false;
        QTest::newRow("not citizen") << "citizen:no" << true << false << false;
        QTest::newRow("not citizen, document") << "citizen:no doc:yes" << true << true << false;
        QTest::newRow("not citizen, no document") << "citizen:no doc:no" << true << false << true;
        QTest::newRow("answer changed to citizen")
            << "citizen:no doc:no citizen:yes" << false << false << true;
    }

    void citizenshipPanels()
    {
        QFETCH(QString, answers);
        QFETCH(bool, panel);
        QFETCH(bool, copyReminder);
        QFETCH(bool, rulesNotice);
        Wizard w;
        w.walkTo(150);
        // SkipEmptyParts keeps the empty "none" row from performing an empty token.
        for (const QString &token : answers.split(' ', Qt::SkipEmptyParts))
            w.perform(token);
        Step150Page &page = stepPage<Step150Page>(*w.frm);
        QCOMPARE(page.Step150gbxUaDoc->isVisible(), panel);
        // The two notices are checked with isVisibleTo the group box, so the check holds while the
        // box itself is hidden; this is why the rules notice still counts as shown when the answer
        // changes to citizen.
        QCOMPARE(page.Step150lbUaDocYesInfo->isVisibleTo(page.Step150gbxUaDoc), copyReminder);
        QCOMPARE(page.Step150lbUaDocNoInfo->isVisibleTo(page.Step150gbxUaDoc), rulesNotice);
    }

    void closeRule_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("questions");
        QTest::newRow("exit on 100") << 100 << "exit" << 0;
        QTest::newRow("exit on 150 of a fresh run") << 150 << "exit" << 0;
        QTest::newRow("exit once 200 was entered") << 200 << "exit" << 1;
        QTest::newRow("system close on 230") << 230 << "close" << 1;
        QTest::newRow("exit on 220") << 220 << "exit" << 1;
        QTest::newRow("finish never asks") << 900 << "finish" << 0;
    }

    void closeRule()
    {
        QFETCH(int, tag);
        QFETCH(QString, how);
        QFETCH(int, questions);
        Wizard w;
        w.walkTo(tag);
        // The close method is chosen after the count is reset.
        w.questions = 0; // only the closing counts, not the print flow on the way
        if (how == "exit")
            QTest::mouseClick(w.frm->btnExit, Qt::LeftButton);
        else if (how == "finish")
            QTest::mouseClick(w.frm->btnFinish, Qt::LeftButton);
        else
            w.frm->close();
        // Whether a question is asked depends on whether step 200 was entered in this run.
        QCOMPARE(w.questions, questions);
        QVERIFY(!w.frm->isVisible());
    }

    void answeringNoKeepsTheWindowOpen()
    {
        Wizard w;
        w.walkTo(210);
        // Answering No to the question keeps the window open on its step.
        w.answer = TfrmDoalog::ResultNo;
        QTest::mouseClick(w.frm->btnExit, Qt::LeftButton);
        QCOMPARE(w.questions, 1);
        QVERIFY(w.frm->isVisible());
        QCOMPARE(w.frm->activeTag(), 210);
    }

    void backToTheStartEndsTheCard()
    {
        Wizard w;
        w.walkTo(200);
        QVERIFY(w.dm.CardInProgress);
        QVERIFY(!w.dm.mdStudent.value("RegNum").toString().isEmpty());
        // Six steps back from 200 are 150, 130, 120, 115, 110 and 100.
        for (int i = 0; i < 6; ++i)
            w.perform("<");
        QCOMPARE(w.frm->activeTag(), 100);
        QVERIFY(!w.dm.CardInProgress);
        // With the card ended, exit asks no question.
        QTest::mouseClick(w.frm->btnExit, Qt::LeftButton);
        QCOMPARE(w.questions, 0);
    }

    void stepListIcons_data()
    {
        QTest::addColumn<int>("rowTag");
        QTest::addColumn<int>("currentTag");
        QTest::addColumn<int>("set");
        QTest::newRow("current") << 150 << 150 << int(StepIcons::Set::Big);
        QTest::newRow("behind") << 140 << 150 << int(StepIcons::Set::Normal);
        QTest::newRow("ahead") << 200 << 150 << int(StepIcons::Set::Disabled);
        QTest::newRow("no row") << -1 << 150 << int(StepIcons::Set::Disabled);
    }

    void stepListIcons()
    {
        QFETCH(int, rowTag);
        QFETCH(int, currentTag);
        QFETCH(int, set);
        // Equal tags give the big set and an earlier step the normal set; a later step gets the
        // disabled set, and so does -1, a tag with no row, though it is smaller than 150.
        QCOMPARE(int(StepList::viewProcessImageIdxGetProperties(rowTag, currentTag)), set);
    }

    void stepListIsAnInertFollower()
    {
        Wizard w;
        StepList &list = *w.frm->pcLeftSide->grdProcess;
        // The list is disabled and only follows the wizard.
        QVERIFY(!list.isEnabled());
        QCOMPARE(list.model()->rowCount(), 14);
        QCOMPARE(list.verticalHeader()->defaultSectionSize(), 30);
        // The mapping leaves the process table on its first row.
        QCOMPARE(w.dm.mdProcess.recNo(), 0); // back on its first row after the icon mapping
        for (int idx = 0; idx < 14; ++idx)
            QVERIFY(!list.iconOf(idx, StepIcons::Set::Big).isNull());
        // The big set is 24 units square and the normal set 16.
        QCOMPARE(list.iconOf(0, StepIcons::Set::Big).deviceIndependentSize(), QSizeF(24, 24));
        QCOMPARE(list.iconOf(0, StepIcons::Set::Normal).deviceIndependentSize(), QSizeF(16, 16));
    }

    void pagesShowTheirStepText()
    {
        Wizard w;
        w.walkTo(220);
        auto *view = w.frm->activePage()->findChild<StepTextView *>();
        QVERIFY(view);
        QVERIFY(view->toPlainText().contains("Застереження"));
        // The keyboard starts in the text, which a screen reader reads whole (its heading, the
        // caret's line, then the rest, which is its description), and can scroll it.
        QCOMPARE(QApplication::focusWidget(), view);
        // The text view's accessible description holds the text that follows its heading.
        QVERIFY(view->accessibleDescription().startsWith("Перед вибором предметів"));
    }

    void placeOfResidenceIsChosenInThePicker()
    {
        Wizard w;
        w.walkTo(210);
        // Forward stays closed on 210 until a place is chosen.
        QVERIFY(!w.frm->btnForward->isEnabled());
        w.perform("address");
        // The place chosen by the "address" token is written into the student's TerPlace field,
        // which opens the forward button.
        QCOMPARE(w.dm.mdStudent.value("TerPlace").toString(), QString("8036300000"));
        QVERIFY(w.frm->btnForward->isEnabled());
    }

    void moveCursorToButton()
    {
        Wizard w;
        MoveCursorToButton(w.frm->btnRewind);
        // MoveCursorToButton sets the pointer 55 px right and 22 px down from the button's
        // top-left corner.
        QCOMPARE(QCursor::pos(), w.frm->btnRewind->mapToGlobal(QPoint(55, 22)));
        MoveCursorToButton(nullptr);
        // A null button leaves the pointer where it was.
        QCOMPARE(QCursor::pos(), w.frm->btnRewind->mapToGlobal(QPoint(55, 22)));
    }

    void draggingByAPageMovesTheWindow()
    {
        Wizard w;
        w.walkTo(150);
        QWidget *page = w.frm->activePage();
        const QPoint start = w.frm->pos();
        // A press on an empty spot of the page followed by a move of 30 by 10 px.
        QTest::mousePress(page, Qt::LeftButton, {}, QPoint(400, 400));
        QTest::mouseMove(page, QPoint(430, 410));
        QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(430, 410));
        // The window moves by the same offset the mouse moved.
        QCOMPARE(w.frm->pos(), start + QPoint(30, 10));

        const QPoint before = w.frm->pos();
        QTest::mousePress(stepPage<Step150Page>(*w.frm).Step150rbtIsUaYes, Qt::LeftButton);
        QTest::mouseMove(stepPage<Step150Page>(*w.frm).Step150rbtIsUaYes, QPoint(40, 40));
        // A press that starts on a control does not drag the window.
        QCOMPARE(w.frm->pos(), before);
    }
};

QTEST_MAIN(tst_TfrmMain)
#include "tst_TfrmMain.moc"
