/*
 * Checks that EnterMovesFocus, attached to the first of two line edits, turns both Return and
 * keypad Enter into a move to the next field and types nothing into the text already entered.
 */
#include "platform/widgets/EnterMovesFocus.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

class tst_EnterMovesFocus : public QObject {
    Q_OBJECT

private slots:
    void enterActsAsTabAndTypesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void enterActsAsTabAndTypesNothing()
    {
        QFETCH(int, key);
        QWidget form;
        auto *layout = new QVBoxLayout(&form);
        auto *postIndex = new QLineEdit(&form);
        auto *street = new QLineEdit(&form);
        layout->addWidget(postIndex);
        layout->addWidget(street);
        EnterMovesFocus enter;
        enter.attach(postIndex);
        form.show();
        // Keyboard focus is only given inside an active window, so the test waits for activation
        // before setting focus.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        postIndex->setFocus();
        QTest::keyClicks(postIndex, "98531");
        QTest::keyClick(postIndex, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), street);
        // The text still equals the typed digits, so Enter added no character.
        QCOMPARE(postIndex->text(), QString("98531"));
    }
};

QTEST_MAIN(tst_EnterMovesFocus)
#include "tst_EnterMovesFocus.moc"
