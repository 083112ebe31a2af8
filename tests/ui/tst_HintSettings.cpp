/*
 * Checks that applyHintSettings sets the tooltip delay and colour, and that a tooltip stays on
 * screen for about three seconds.
 */
#include "ui/HintSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>

class tst_HintSettings : public QObject {
    Q_OBJECT

private slots:
    void hintsLookAndTiming()
    {
        applyHintSettings(*qApp);
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 300);
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(249, 245, 219));
    }

    void hintStaysThreeSeconds()
    {
        applyHintSettings(*qApp);
        QPushButton button("x");
        button.setToolTip("Перервати процес та закрити програму");
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // A help event at (2, 2) inside the button, with the matching global position, asks for
        // the tooltip directly, without moving the mouse.
        QHelpEvent hint(QEvent::ToolTip, QPoint(2, 2), button.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&button, &hint);
        QTRY_VERIFY(QToolTip::isVisible());
        // The timer starts only once the tooltip is seen, so elapsed measures its time on screen.
        QElapsedTimer shown;
        shown.start();
        QCOMPARE(QToolTip::text(), button.toolTip());
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 6000);
        // The bounds, 2800 to 4500 ms, allow for the polling of QTRY around a three-second stay.
        QCOMPARE_GE(shown.elapsed(), 2800);
        QCOMPARE_LT(shown.elapsed(), 4500);
    }
};

QTEST_MAIN(tst_HintSettings)
#include "tst_HintSettings.moc"
