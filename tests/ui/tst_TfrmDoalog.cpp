/*
 * Tests the message dialog: the title and buttons of each kind, its size and how it grows with its
 * text, how a screen reader reads it, the frame that shows keyboard focus, the results of clicks
 * and keys, beeping, dragging, and ConfirmDlg. Modal answers go through execAndAct, which acts
 * from inside exec's event loop. If the dialog is still open 200 ms later, execAndAct ends it with
 * -1. The static seams beep and respond are replaced for one test and set back to nullptr at its
 * end.
 */
#include "ui/TfrmDoalog.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Runs the dialog's modal loop and performs `act` on it once it is shown.
int execAndAct(TfrmDoalog &dialog, const std::function<void(TfrmDoalog &)> &act)
{
    // A zero-delay single shot fires only once exec below has started its event loop, so the
    // action reaches a dialog that is already modal.
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        act(dialog);
        // A dialog that ignored what was done is closed by the test's own hand.
        QTimer::singleShot(200, &dialog, [&dialog] {
            // A result of -1 therefore means the action left the dialog open.
            if (dialog.isVisible())
                dialog.done(-1);
        });
    });
    return dialog.exec();
}

} // namespace

class tst_TfrmDoalog : public QObject {
    Q_OBJECT

private slots:
    void kindLooks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("yesNo");
        QTest::newRow("warning") << int(TfrmDoalog::Warning) << "Попередження" << false;
        QTest::newRow("error") << int(TfrmDoalog::Error) << "Помилка" << false;
        QTest::newRow("information") << int(TfrmDoalog::Information) << "Інформація" << false;
        QTest::newRow("confirmation") << int(TfrmDoalog::Confirmation) << "Підтвердження" << true;
    }

    void kindLooks()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(bool, yesNo);
        TfrmDoalog dialog("текст", TfrmDoalog::Kind(kind));
        dialog.show();
        QCOMPARE(dialog.lbTitle->text(), title);
        QCOMPARE(dialog.bYes->isVisible(), yesNo);
        QCOMPARE(dialog.bNo->isVisible(), yesNo);
        QCOMPARE(dialog.bOk->isVisible(), !yesNo);
        // Every kind has the same size, 436×101, for one line of text.
        QCOMPARE(dialog.size(), QSize(436, 101));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        // The opacity is a double, so it is compared as a rounded 0..255 value: 220/255 is about
        // 0.863.
        QCOMPARE(qRound(dialog.windowOpacity() * 255), 220);
        // The hidden box lies under the button on the right of the two, or under OK.
        QCOMPARE(dialog.edEnter->pos(), QPoint(225, yesNo ? dialog.bYes->y() : dialog.bOk->y()));
        // The hidden box edEnter, not a button, holds the keyboard when the dialog opens.
        QCOMPARE(dialog.focusWidget(), dialog.edEnter);
    }

    // A screen reader announces the dialog as an alert under its kind and reads its text once,
    // from the text's label; the box with the focus, read as the keyboard arrives, says how to
    // answer.
    void readAsAnAlert_data() { kindLooks_data(); }

    void readAsAnAlert()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        const QString text = QStringLiteral("Невірний поштовий індекс!");
        TfrmDoalog dialog(text, TfrmDoalog::Kind(kind));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&dialog);
        // Every kind gets the alert role, and its accessible name is the title.
        QCOMPARE(accessible->role(), QAccessible::AlertMessage);
        QCOMPARE(accessible->text(QAccessible::Name), title);
        QCOMPARE(accessible->text(QAccessible::Description), QString());
        QStringList texts;
        for (int i = 0; i < accessible->childCount(); ++i)
            texts << accessible->child(i)->text(QAccessible::Name);
        // The text is counted among the children's names and must appear exactly once, so no
        // second child repeats it.
        QCOMPARE(texts.count(text), 1);
        QAccessibleInterface *holder = QAccessible::queryAccessibleInterface(dialog.edEnter);
        QCOMPARE(holder->text(QAccessible::Name), title);
        // The box's description gives the keys for answering, and it must not repeat the text
        // already read from the label.
        const QString heard = holder->text(QAccessible::Description);
        QVERIFY2(!heard.contains(text), qPrintable(heard));
        QVERIFY(heard.contains("Tab"));
        // Esc is mentioned only for a confirmation, which matches the answers rows where Esc
        // dismisses a question but not a message.
        QCOMPARE(heard.contains("Esc"), kind == TfrmDoalog::Confirmation);
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog.im)->text(QAccessible::Name), title);
    }

    // The hidden box's focus shows as a frame round the text, gone once a button has it.
    void theKeyboardInTheHiddenBoxShows()
    {
        TfrmDoalog dialog("Неправильно введена дата!", TfrmDoalog::Error);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(dialog.edEnter->hasFocus());
        // The grab area is the caption grown by 6 px on the left, 5 above, 5 on the right and 4
        // below, so it takes in the focus frame drawn round the text.
        const QRect aroundText = dialog.lbCaption->geometry().adjusted(-6, -5, 5, 4);
        const QImage inBox = dialog.grab(aroundText).toImage();
        QTest::keyClick(dialog.edEnter, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.bOk);
        const QImage onButton = dialog.grab(aroundText).toImage();
        QVERIFY(inBox != onButton);
        // The frame is drawn round the text, not over it.
        const QRect text(QPoint(6, 5), dialog.lbCaption->size() - QSize(2, 2));
        QCOMPARE(inBox.copy(text), onButton.copy(text));
    }

    void secondLineGrowsTheDialog()
    {
        TfrmDoalog one("Перший рядок", TfrmDoalog::Confirmation);
        TfrmDoalog two("Перший рядок\nДругий рядок", TfrmDoalog::Confirmation);
        const int lineHeight = one.lbCaption->height();
        // The dialog grows by exactly the caption's growth, and the buttons move down by the same
        // amount.
        QCOMPARE(two.height() - one.height(), two.lbCaption->height() - lineHeight);
        QVERIFY(two.height() > one.height());
        QCOMPARE(two.bYes->y() - one.bYes->y(), two.height() - one.height());
        QVERIFY(two.bYes->y() >= two.lbCaption->geometry().bottom());
    }

    void longTextWrapsAt340Pixels()
    {
        TfrmDoalog dialog(QString("слово ").repeated(60), TfrmDoalog::Information);
        QCOMPARE(dialog.lbCaption->width(), 340);
        QVERIFY(dialog.height() > 101 + 2 * dialog.lbCaption->fontMetrics().height());
        QVERIFY(dialog.bOk->geometry().bottom() < dialog.height());
    }

    void textIsShownAsItIs()
    {
        TfrmDoalog dialog("<не вказано>", TfrmDoalog::Information);
        // With plain text, the angle brackets in "<не вказано>" are shown instead of being read as
        // rich-text markup.
        QCOMPARE(dialog.lbCaption->textFormat(), Qt::PlainText);
    }

    void answers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        const int confirm = TfrmDoalog::Confirmation;
        const int info = TfrmDoalog::Information;
        // The results checked are 6 for yes, 7 for no or Esc on a question, 2 for a close command,
        // 1 for OK, and -1 when execAndAct ended the dialog itself.
        QTest::newRow("yes clicked") << confirm << "click yes" << 6;
        QTest::newRow("no clicked") << confirm << "click no" << 7;
        QTest::newRow("Esc refuses a question") << confirm << "esc" << 7;
        QTest::newRow("close command") << confirm << "close" << 2;
        QTest::newRow("Enter in the hidden box answers nothing") << confirm << "enter" << -1;
        QTest::newRow("Tab then Enter takes the first button") << confirm << "tab enter" << 6;
        QTest::newRow("OK clicked") << info << "click ok" << 1;
        QTest::newRow("Esc does not dismiss a message") << info << "esc" << -1;
        QTest::newRow("message closed by command") << info << "close" << 2;
        QTest::newRow("message acknowledged by keyboard") << info << "tab space" << 1;
    }

    void answers()
    {
        QFETCH(int, kind);
        QFETCH(QString, action);
        QFETCH(int, result);
        TfrmDoalog dialog("Питання?", TfrmDoalog::Kind(kind));
        const int got = execAndAct(dialog, [action](TfrmDoalog &d) {
            if (action == "click yes")
                QTest::mouseClick(d.bYes, Qt::LeftButton);
            else if (action == "click no")
                QTest::mouseClick(d.bNo, Qt::LeftButton);
            else if (action == "click ok")
                QTest::mouseClick(d.bOk, Qt::LeftButton);
            else if (action == "esc")
                QTest::keyClick(d.edEnter, Qt::Key_Escape);
            else if (action == "close")
                d.close();
            else if (action == "enter")
                QTest::keyClick(d.edEnter, Qt::Key_Return);
            else if (action == "tab enter") {
                QTest::keyClick(d.edEnter, Qt::Key_Tab);
                // Return goes to whatever widget took the focus after Tab, so the row checks the
                // first button that Tab reaches.
                QTest::keyClick(d.focusWidget(), Qt::Key_Return);
            } else if (action == "tab space") {
                QTest::keyClick(d.edEnter, Qt::Key_Tab);
                QTest::keyClick(d.focusWidget(), Qt::Key_Space);
            }
        });
        QCOMPARE(got, result);
    }

    void onlyErrorsBeep()
    {
        int beeps = 0;
        // The hook counts beeps instead of sounding them. The counter is cumulative across kinds,
        // so a count of 1 from Error on means that only Error beeps.
        TfrmDoalog::seams().beep = [&beeps] { ++beeps; };
        for (int kind = 0; kind <= 3; ++kind) {
            TfrmDoalog dialog("x", TfrmDoalog::Kind(kind));
            QCOMPARE(beeps, kind >= TfrmDoalog::Error ? 1 : 0);
        }
        // The hook captures a local by reference, so it is cleared before that local goes out of
        // scope.
        TfrmDoalog::seams().beep = nullptr;
    }

    void draggingByTheTextMovesTheDialog()
    {
        TfrmDoalog dialog("Перетягни мене", TfrmDoalog::Information);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();
        // A right-button drag from (5, 5) to (45, 25) on the caption must move the dialog by the
        // same (40, 20).
        QTest::mousePress(dialog.lbCaption, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseMove(dialog.lbCaption, QPoint(45, 25));
        QTest::mouseRelease(dialog.lbCaption, Qt::RightButton, {}, QPoint(45, 25));
        QCOMPARE(dialog.pos(), start + QPoint(40, 20));

        const QPoint before = dialog.pos();
        // A left-button drag that starts on a button must leave the dialog where it is.
        QTest::mousePress(dialog.bOk, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(dialog.bOk, QPoint(45, 25));
        QCOMPARE(dialog.pos(), before);
    }

    void confirmDlgIsTrueOnlyForYes_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("yes") << 6 << true;
        QTest::newRow("no") << 7 << false;
        QTest::newRow("closed") << 2 << false;
    }

    void confirmDlgIsTrueOnlyForYes()
    {
        QFETCH(int, answer);
        QFETCH(bool, confirmed);
        int askedKind = -1;
        // The seam stands in for showing the dialog: it records the kind it was asked for and
        // returns the row's answer.
        TfrmDoalog::seams().respond = [&](const QString &, TfrmDoalog::Kind kind) {
            askedKind = kind;
            return answer;
        };
        // ConfirmDlg is true only for 6; 7 and 2 both give false.
        QCOMPARE(ConfirmDlg("?"), confirmed);
        QCOMPARE(askedKind, int(TfrmDoalog::Confirmation));
        TfrmDoalog::seams().respond = nullptr;
    }
};

QTEST_MAIN(tst_TfrmDoalog)
#include "tst_TfrmDoalog.moc"
