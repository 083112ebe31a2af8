#include "documents/Ean13Symbol.h"

#include <QTest>

class tst_Ean13Symbol : public QObject {
    Q_OBJECT

private slots:
    void validValueSpansNinetyFiveModules()
    {
        const QVector<QRectF> bars = ean13Bars("1201234567898");
        // Two bars for each of the 12 encoded digits and two in each of the three guards,
        // from module 0 to module 95.
        QCOMPARE(bars.size(), 30);
        QCOMPARE(bars.first().left(), 0.0);
        QCOMPARE(qRound(bars.last().right()), 95);
        // The start guard: bar, space, bar, one module each.
        QCOMPARE(qRound(bars[0].width()), 1);
        QCOMPARE(qRound(bars[1].left()), 2);
    }

    void unusableValuesDrawNothing_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << "";
        QTest::newRow("twelve digits") << "120123456789";
        QTest::newRow("wrong check digit") << "1201234567890";
        QTest::newRow("letters") << "12012345678a8";
        QTest::newRow("fourteen digits") << "12012345678980";
    }

    void unusableValuesDrawNothing()
    {
        QFETCH(QString, value);
        QVERIFY(ean13Bars(value).isEmpty());
    }
};

QTEST_MAIN(tst_Ean13Symbol)
#include "tst_Ean13Symbol.moc"
