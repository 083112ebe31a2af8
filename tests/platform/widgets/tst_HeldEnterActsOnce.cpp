/*
 * Installs HeldEnterActsOnce once as an application-wide event filter, so every test in the file
 * runs with it. Each row sends Return or keypad Enter, either as a first press or as a repeat, to
 * an auto-default button and counts its clicks. A repeated letter key must still type twice.
 */
#include "platform/widgets/HeldEnterActsOnce.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// A held Enter reaches the window as its first press followed by repeated presses; only the
// first may act. (The repeats are made here as the window system delivers them: key events
// marked as repeated, sent through the application.)
class tst_HeldEnterActsOnce : public QObject {
    Q_OBJECT

    static void press(QWidget *target, int key, bool repeated)
    {
        // The "\r" text and the repeat flag build the event the way the window system delivers it.
        // sendEvent passes it through the application's event filters first.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r"), repeated);
        QApplication::sendEvent(target, &event);
    }

private slots:
    // Parented to qApp, the filter lives for the whole run and sees events for every widget.
    void initTestCase() { qApp->installEventFilter(new HeldEnterActsOnce(qApp)); }

    void onlyTheFirstPressActs_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("repeated");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << false << 1;
        QTest::newRow("Return repeated") << int(Qt::Key_Return) << true << 0;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false << 1;
        QTest::newRow("keypad Enter repeated") << int(Qt::Key_Enter) << true << 0;
    }

    void onlyTheFirstPressActs()
    {
        QFETCH(int, key);
        QFETCH(bool, repeated);
        QFETCH(int, clicks);
        QPushButton button("Вибрати");
        // With autoDefault set, a focused button clicks on Return or Enter, so a count of 1 comes
        // from the first press alone.
        button.setAutoDefault(true);
        button.show();
        QVERIFY(QTest::qWaitForWindowActive(&button));
        QSignalSpy clicked(&button, &QPushButton::clicked);
        press(&button, key, repeated);
        QCOMPARE(clicked.size(), clicks);
    }

    void otherRepeatedKeysStillRepeat()
    {
        QLineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        QKeyEvent first(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false);
        QKeyEvent again(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
        QApplication::sendEvent(&edit, &first);
        QApplication::sendEvent(&edit, &again);
        // "aa" shows that the filter lets repeated presses of other keys through.
        QCOMPARE(edit.text(), QString("aa"));
    }
};

QTEST_MAIN(tst_HeldEnterActsOnce)
#include "tst_HeldEnterActsOnce.moc"
