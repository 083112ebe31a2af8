/*
 * Applies the program's hint settings to the running application, then checks the hint wake-up
 * delay, the hint colour and how long a shown hint stays up.
 */
#include "app/HintSettings.h"

#include <QApplication>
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
        QHelpEvent hint(QEvent::ToolTip, QPoint(2, 2), button.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&button, &hint);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), button.toolTip());
        // Still visible after 2.5 seconds and gone within the next 2, the hint lasts between 2.5
        // and 4.5 seconds, around the three the test's name gives.
        QTest::qWait(2500);
        QVERIFY(QToolTip::isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 2000);
    }
};

QTEST_MAIN(tst_HintSettings)
#include "tst_HintSettings.moc"
