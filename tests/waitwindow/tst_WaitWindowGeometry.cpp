/*
 * Checks the wait window's layout helpers without a display. CalcLayout turns a client rectangle
 * and WaitLayoutInput into rectangles for the icon, text, bar, button, caption and countdown
 * reserve. progressFillWidth, countdownText and frameRingColour give the bar's filled width, the
 * countdown label and the flat frame's ring colours. The QTest::toString specialisation lets
 * QCOMPARE print a WinRect as (left, top)-(right, bottom) when a comparison fails.
 */
#include "waitwindow/WaitWindowGeometry.h"

#include <QTest>

Q_DECLARE_METATYPE(WinRect)

namespace {

// wtWait: 285 x 58, icon 32, no caption, no button.
const WinRect kWaitClient{0, 0, 285, 58};

char *toString(const WinRect &r)
{
    // qstrdup because QTest frees the string it gets from toString with delete[].
    return qstrdup(QStringLiteral("(%1, %2)-(%3, %4)")
                       .arg(r.left)
                       .arg(r.top)
                       .arg(r.right)
                       .arg(r.bottom)
                       .toUtf8()
                       .constData());
}

} // namespace

namespace QTest {
template <> char *toString(const WinRect &r)
{
    return ::toString(r);
}
} // namespace QTest

class tst_WaitWindowGeometry : public QObject {
    Q_OBJECT

private slots:
    void layoutOfTheDataModulesWindow()
    {
        WaitLayoutInput in;
        in.percent = 0;
        // With 8-pixel margins: icon 8..40, text from 40+8=48 to 285-8=277, bar 8 high ending at
        // 58-8=50, and the text ends at 41, just above the bar.
        const TElementPos pos = CalcLayout(kWaitClient, in);
        QCOMPARE(pos.IconRect, (WinRect{8, 8, 40, 40}));
        QCOMPARE(pos.TextRect, (WinRect{48, 8, 277, 41}));
        QCOMPARE(pos.ProgressRect, (WinRect{48, 42, 277, 50}));
        QVERIFY(pos.ButtonRect.isEmpty());
        QVERIFY(pos.CaptionRect.isEmpty());
    }

    void withoutBarTheTextReachesTheMargin()
    {
        // With the default input no bar is laid out, and the text runs down to the bottom margin
        // at 58-8=50.
        const TElementPos pos = CalcLayout(kWaitClient, WaitLayoutInput{});
        QVERIFY(pos.ProgressRect.isEmpty());
        QCOMPARE(pos.TextRect.bottom, 50);
    }

    void buttonAndCaption()
    {
        WaitLayoutInput in;
        in.percent = 500;
        in.enabled = true;
        in.captionHeight = 15;
        in.buttonTextSize = QSize(40, 13);
        const TElementPos pos = CalcLayout(WinRect{0, 0, 300, 120}, in);
        // Caption inset by 4 and 15 high gives 4..19; the icon starts 8 below, at 27. The button
        // ends 8 in from the right and bottom (292, 112) and is 50 x 19 for 40 x 13 text. The bar
        // ends at 93-8=85, and the text ends just above the bar, at 76.
        QCOMPARE(pos.CaptionRect, (WinRect{4, 4, 296, 19}));
        QCOMPARE(pos.IconRect, (WinRect{8, 27, 40, 59}));
        QCOMPARE(pos.ButtonRect, (WinRect{242, 93, 292, 112}));
        // Up by the button's height and 8 more; below the icon, so from the left margin.
        QCOMPARE(pos.ProgressRect, (WinRect{8, 77, 292, 85}));
        QCOMPARE(pos.TextRect, (WinRect{48, 27, 292, 76}));
    }

    void countdownPushesTheBar()
    {
        WaitLayoutInput in;
        in.percent = 0;
        in.iconSize = 0;
        in.countdownRunning = true;
        in.timerTextSize = QSize(44, 12);
        const TElementPos pos = CalcLayout(WinRect{0, 0, 285, 58}, in);
        // A 44 x 12 countdown reserve from top 8 ends at x=30, giving -14..30. At 12 high the bar
        // keeps the left margin; at 40 high the reserve reaches the bar's row, so the bar starts
        // at 30+8=38.
        QCOMPARE(pos.Reserv, (WinRect{-14, 8, 30, 20}));
        QCOMPARE(pos.ProgressRect.left, 8);
        in.timerTextSize = QSize(44, 40);
        QCOMPARE(CalcLayout(WinRect{0, 0, 285, 58}, in).ProgressRect.left, 38);
    }

    void barFill_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("filled");
        QTest::newRow("hidden") << -1 << 0;
        QTest::newRow("empty") << 0 << 0;
        // Percent is out of 1000: 500 of 227 pixels is 113.5, shown as 114. Values above 1000 fill
        // 227, and -1 fills none.
        QTest::newRow("half") << 500 << 114;
        QTest::newRow("full") << 1000 << 227;
        QTest::newRow("more than full") << 1500 << 227;
    }

    void barFill()
    {
        QFETCH(int, percent);
        QFETCH(int, filled);
        QCOMPARE(progressFillWidth(percent, 227), filled); // the wtWait bar inset by one pixel
    }

    void countdown_data()
    {
        QTest::addColumn<qint64>("remainingMs");
        QTest::addColumn<QString>("text");
        // Per these rows, the seconds shown are (remainingMs + 1000) / 1000 rounded down: 100000
        // gives 101 s, "01:41", and 58500 gives 59. Minutes appear from 60 s and hours when
        // needed. The text is empty from -500 ms on.
        QTest::newRow("start of 100 s") << qint64(100000) << "01:41";
        QTest::newRow("a minute left") << qint64(60000) << "01:01";
        QTest::newRow("59 s left") << qint64(58500) << "59";
        QTest::newRow("end") << qint64(0) << "01";
        QTest::newRow("just past the end") << qint64(-400) << "00";
        QTest::newRow("half a second after") << qint64(-500) << "";
        QTest::newRow("long") << qint64(3 * 3600 * 1000) << "03:00:01";
    }

    void countdown()
    {
        QFETCH(qint64, remainingMs);
        QFETCH(QString, text);
        QCOMPARE(countdownText(remainingMs), text);
    }

    void flatFrameRings()
    {
        const QColor background(198, 198, 255);
        // Per these rows, ring 0 is a third of the way from black to the background (198/3=66,
        // 255/3=85) and ring 3 about five-sixths (165, 213).
        QCOMPARE(frameRingColour(Qt::black, background, 0), QColor(66, 66, 85));
        QCOMPARE(frameRingColour(Qt::black, background, 3), QColor(165, 165, 213));
    }
};

QTEST_GUILESS_MAIN(tst_WaitWindowGeometry)
#include "tst_WaitWindowGeometry.moc"
