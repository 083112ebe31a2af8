#include "waitwindow/TCWindowThread.h"
#include "waitwindow/WaitWindowBackend.h"

#include <QAccessible>
#include <QTest>

// The owner stands in for the wait window, which its own thread draws outside the toolkit: a
// screen reader finds a busy indicator named by the window's text, busy from the show to the
// hide, also while the window waits out its interval before it appears.
class tst_WaitWindowAccessible : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        setWaitWindowBackendFactory([] {
            return std::make_unique<HeadlessWaitWindow>(
                std::make_shared<HeadlessWaitWindow::Record>());
        });
    }
    void cleanup() { setWaitWindowBackendFactory({}); }

    void ownerIsABusyIndicator_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("busy");
        QTest::newRow("window up") << 0 << true << true;
        QTest::newRow("shown, window not up yet") << 2000 << true << true;
        QTest::newRow("not shown") << 0 << false << false;
    }

    void ownerIsABusyIndicator()
    {
        QFETCH(int, interval);
        QFETCH(bool, shown);
        QFETCH(bool, busy);
        TCWindowThread wait;
        wait.setInterval(interval);
        wait.setText(QStringLiteral("Завантаження довідника"));
        wait.setVisible(shown);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&wait);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::ProgressBar);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Завантаження довідника"));
        QCOMPARE(bool(accessible->state().busy), busy);
        QCOMPARE(bool(accessible->state().invisible), !busy);
        wait.setVisible(false);
        QVERIFY(!accessible->state().busy);
    }
};

QTEST_MAIN(tst_WaitWindowAccessible)
#include "tst_WaitWindowAccessible.moc"
