/*
 * Paints single cells of a 10-by-20 well with TetrisCells and checks their pixels. A cell is a
 * 15-pixel square filled with its colour. Its top and left outer edges are silver with white just
 * inside, while its bottom and right two pixels are black. The pixels around it keep the
 * background. Rows 0 and below are hidden and leave the image untouched. Erasing a drawn cell
 * restores the background exactly.
 */
#include "game/TetrisCells.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kFill(0x00, 0x80, 0x80);

// 150 by 300 pixels hold 10 columns by 20 rows of 15-pixel cells, all background.
QImage well()
{
    QImage image(150, 300, QImage::Format_RGB32);
    image.fill(TetrisCells::Background);
    return image;
}

} // namespace

class tst_TetrisCells : public QObject {
    Q_OBJECT

private slots:
    // Pixels of a block drawn in row 3, column 2, whose square starts at (15, 30); offsets from
    // that corner. Corners where two edges meet are left out: either colour is a fair reading.
    void drawsquare_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("inside, top left") << QPoint(2, 2) << kFill;
        QTest::newRow("inside, middle") << QPoint(7, 7) << kFill;
        QTest::newRow("inside, bottom right") << QPoint(12, 12) << kFill;
        QTest::newRow("top edge") << QPoint(7, 0) << kSilver;
        QTest::newRow("left edge") << QPoint(0, 7) << kSilver;
        QTest::newRow("inside the top edge") << QPoint(7, 1) << QColor(Qt::white);
        QTest::newRow("inside the left edge") << QPoint(1, 7) << QColor(Qt::white);
        QTest::newRow("bottom edge") << QPoint(7, 14) << QColor(Qt::black);
        QTest::newRow("right edge") << QPoint(14, 7) << QColor(Qt::black);
        QTest::newRow("inside the bottom edge") << QPoint(7, 13) << QColor(Qt::black);
        QTest::newRow("inside the right edge") << QPoint(13, 7) << QColor(Qt::black);
        // The four pixels just outside the square stay background, so the square covers offsets 0
        // to 14 and no more.
        QTest::newRow("above the square") << QPoint(7, -1) << TetrisCells::Background;
        QTest::newRow("left of the square") << QPoint(-1, 7) << TetrisCells::Background;
        QTest::newRow("below the square") << QPoint(7, 15) << TetrisCells::Background;
        QTest::newRow("right of the square") << QPoint(15, 7) << TetrisCells::Background;
    }

    void drawsquare()
    {
        QFETCH(QPoint, offset);
        QFETCH(QColor, colour);
        QImage image = well();
        QPainter painter(&image);
        // Row 3, column 2 gives the corner (15, 30), at (column − 1) × 15 and (row − 1) × 15.
        TetrisCells::drawsquare(painter, 3, 2, kFill);
        painter.end();
        QCOMPARE(image.pixelColor(QPoint(15, 30) + offset), colour);
    }

    void hiddenRowsAreNotDrawn_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("row 0") << 0;
        QTest::newRow("row -3") << -3;
    }

    void hiddenRowsAreNotDrawn()
    {
        QFETCH(int, row);
        QImage image = well();
        QPainter painter(&image);
        TetrisCells::drawsquare(painter, row, 5, kFill);
        painter.end();
        // The whole image is compared, so no pixel anywhere may change for a hidden row.
        QCOMPARE(image, well());
    }

    void erasesquare()
    {
        QImage image = well();
        QPainter painter(&image);
        // Row 20, column 10 is the well's bottom-right cell, at (135, 285).
        TetrisCells::drawsquare(painter, 20, 10, kFill);
        TetrisCells::erasesquare(painter, 20, 10);
        painter.end();
        // Erasing must give back the exact background, with no trace of the edges.
        QCOMPARE(image, well());
    }
};

QTEST_GUILESS_MAIN(tst_TetrisCells)
#include "tst_TetrisCells.moc"
