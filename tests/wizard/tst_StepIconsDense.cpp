#include "wizard/StepIcons.h"

#include <QGuiApplication>
#include <QTest>

// Run on a screen scaled to 200 %: each picture has as many pixels as the screen shows for it,
// so nothing is enlarged from a smaller picture and blurred.
class tst_StepIconsDense : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveThePixelsOfTheScreen_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("size");
        QTest::newRow("normal") << int(StepIcons::Set::Normal) << 16;
        QTest::newRow("current step") << int(StepIcons::Set::Big) << 24;
        QTest::newRow("steps ahead") << int(StepIcons::Set::Disabled) << 16;
    }

    void picturesHaveThePixelsOfTheScreen()
    {
        QFETCH(int, set);
        QFETCH(int, size);
        QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
        for (int idx = 0; idx < StepIcons::Count; ++idx) {
            const QPixmap icon = StepIcons::icon(idx, StepIcons::Set(set));
            QCOMPARE(icon.deviceIndependentSize(), QSizeF(size, size));
            QCOMPARE(icon.size(), QSize(2 * size, 2 * size));
        }
    }
};

QTEST_MAIN(tst_StepIconsDense)
#include "tst_StepIconsDense.moc"
