#include "tools/icon/AppIcon.h"

#include <QPainter>
#include <QTest>

Q_DECLARE_METATYPE(QList<QRect>)

// The icon is cut from the emblem by looking at it: these pictures stand for emblems drawn
// differently, the last case is the emblem the program ships.
class tst_AppIcon : public QObject {
    Q_OBJECT

private:
    // A transparent picture with the given rectangles painted opaque.
    static QImage picture(QSize size, const QList<QRect> &shapes, int alpha = 255)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        for (const QRect &shape : shapes)
            painter.fillRect(shape, QColor(30, 70, 160, alpha));
        return image;
    }

private slots:
    void badgeRect_data()
    {
        QTest::addColumn<QList<QRect>>("shapes");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QRect>("badge");
        QTest::newRow("badge, then lettering")
            << QList<QRect>{{5, 10, 20, 20}, {30, 0, 60, 40}} << 255 << QRect(5, 10, 20, 20);
        QTest::newRow("badge touching the top-left corner")
            << QList<QRect>{{0, 0, 30, 30}, {40, 5, 50, 10}} << 255 << QRect(0, 0, 30, 30);
        QTest::newRow("badge of two parts in one run of columns")
            << QList<QRect>{{4, 2, 10, 10}, {8, 30, 10, 8}} << 255 << QRect(4, 2, 14, 36);
        QTest::newRow("badge alone")
            << QList<QRect>{{10, 0, 40, 40}} << 255 << QRect(10, 0, 40, 40);
        QTest::newRow("only a faint haze") << QList<QRect>{{5, 5, 20, 20}} << 10 << QRect();
        QTest::newRow("nothing drawn") << QList<QRect>{} << 255 << QRect();
    }

    void badgeRect()
    {
        QFETCH(QList<QRect>, shapes);
        QFETCH(int, alpha);
        QFETCH(QRect, badge);
        QCOMPARE(AppIcon::badgeRect(picture({100, 40}, shapes, alpha)), badge);
    }

    void render_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 48, 128})
            QTest::addRow("%d", size) << size;
    }

    // A badge wider than tall fills the width and is centred vertically, with transparent
    // bands above and below; the lettering beside it never reaches the icon.
    void render()
    {
        QFETCH(int, size);
        const QImage emblem = picture({100, 40}, {{0, 0, 40, 20}, {50, 0, 50, 40}});
        const QImage icon = AppIcon::render(emblem, size);
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(qAlpha(icon.pixel(size / 2, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size - 1)), 0);
        QCOMPARE(icon.pixelColor(0, size / 2), QColor(30, 70, 160));
        QCOMPARE(icon.pixelColor(size - 1, size / 2), QColor(30, 70, 160));
    }

    void shippedEmblemHasASquareBadge()
    {
        const QImage emblem(QStringLiteral(KADO_EMBLEM));
        QVERIFY(!emblem.isNull());
        const QRect badge = AppIcon::badgeRect(emblem);
        QVERIFY2(badge.width() >= 64, "the badge is too small for the larger icon sizes");
        QVERIFY(qAbs(badge.width() - badge.height()) <= badge.width() / 10);
        QVERIFY(badge.right() < emblem.width() / 2);
    }
};

QTEST_GUILESS_MAIN(tst_AppIcon)
#include "tst_AppIcon.moc"
