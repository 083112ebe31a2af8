#include "waitwindow/TCWindowThread.h"
#include "waitwindow/WaitWindowBackend.h"

#include <QAccessible>
#include <QTest>

namespace {

// The events the owner raised, by kind, as a screen reader would receive them.
QList<QAccessible::Event> &raised()
{
    static QList<QAccessible::Event> events;
    return events;
}

void record(QAccessibleEvent *event)
{
    raised() << event->type();
}

} // namespace

class tst_WaitWindowAccessible : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        setWaitWindowBackendFactory([] {
            return std::make_unique<HeadlessWaitWindow>(
                std::make_shared<HeadlessWaitWindow::Record>());
        });
        QAccessible::installUpdateHandler(record);
        QAccessible::setActive(true);
        raised().clear();
    }
    void cleanup()
    {
        QAccessible::installUpdateHandler(nullptr);
        setWaitWindowBackendFactory({});
    }

    void ownerIsABusyIndicator_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("busy");
        QTest::newRow("window up") << true << true;
        QTest::newRow("no window") << false << false;
    }

    void ownerIsABusyIndicator()
    {
        QFETCH(bool, shown);
        QFETCH(bool, busy);
        TCWindowThread wait;
        wait.setInterval(0);
        wait.setText(QStringLiteral("Завантаження довідника"));
        wait.setVisible(shown);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&wait);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::ProgressBar);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Завантаження довідника"));
        QCOMPARE(bool(accessible->state().busy), busy);
        QCOMPARE(bool(accessible->state().invisible), !busy);
        wait.setVisible(false);
    }

    void comingGoingAndNewTextAreAnnounced()
    {
        TCWindowThread wait;
        wait.setInterval(0);
        wait.setVisible(true);
        wait.setText(QStringLiteral("Персоналізація довідника"));
        wait.setVisible(false);
        QCOMPARE(raised(),
                 (QList<QAccessible::Event>{QAccessible::ObjectShow, QAccessible::StateChanged,
                                            QAccessible::NameChanged, QAccessible::ObjectHide,
                                            QAccessible::StateChanged}));
    }

    void hiddenTextChangeIsQuiet()
    {
        TCWindowThread wait;
        wait.setText(QStringLiteral("Персоналізація довідника"));
        QVERIFY(raised().isEmpty());
    }
};

QTEST_MAIN(tst_WaitWindowAccessible)
#include "tst_WaitWindowAccessible.moc"
