/*
 * Checks loadTemplateLayout against shipped resource templates and against small JSON layouts
 * written to a temporary file. Shipped templates must load with blocks, and the card's last block
 * must start at 248.9. A named style is applied first, and the element's own keys then override
 * it. Each malformed layout must throw std::runtime_error whose message holds a phrase naming the
 * mistake or its place. The private load helper writes the JSON into the test's temporary
 * directory and loads it from there, as the shipped templates are loaded from a path.
 */
#include "documents/TemplateLayout.h"

#include <QTemporaryDir>
#include <QTest>

class tst_TemplateLayout : public QObject {
    Q_OBJECT

private slots:
    void shippedTemplatesLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("footTop");
        // A negative footTop marks a template whose last block position is not checked.
        QTest::newRow("card") << ":/templates/regcard.json" << 248.9;
        QTest::newRow("inventory") << ":/templates/inventory.json" << -1.0;
    }

    void shippedTemplatesLoad()
    {
        QFETCH(QString, path);
        QFETCH(double, footTop);
        const TemplateLayout layout = loadTemplateLayout(path);
        QVERIFY(!layout.blocks.isEmpty());
        // Tops are compared in whole tenths, so 248.9 becomes 2489 on both sides, and a stored
        // value that differs only in far decimals still matches.
        if (footTop >= 0)
            QCOMPARE(qRound(layout.blocks.last().top * 10), qRound(footTop * 10));
    }

    void stylesThenOwnKeys()
    {
        // Style "data" gives bold and size 12; the element's own size 8 overrides the size, while
        // bold comes from the style alone.
        const TemplateLayout layout = load(R"({"styles": {"data": {"bold": true, "size": 12}},
            "blocks": [{"elements": [{"name": "a", "at": [1, 2, 3, 4], "style": "data",
                                      "size": 8, "align": "center vcenter"}]}]})");
        const LayoutElement *a = layout.element("a");
        QVERIFY(a);
        QVERIFY(a->text.bold);
        QCOMPARE(a->text.pointSize, 8.0);
        // The space-separated "center vcenter" becomes two flags, one horizontal and one vertical.
        QCOMPARE(a->text.alignment, Qt::AlignHCenter | Qt::AlignVCenter);
        // "at" is read as x, y, width, height.
        QCOMPARE(a->rect, QRectF(1, 2, 3, 4));
    }

    void mistakesNameTheirPlace_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // An unterminated object is a parse error, whose message is expected to give the offset.
        QTest::newRow("not JSON") << QByteArray("{") << "offset";
        QTest::newRow("unknown kind")
            << QByteArray(R"({"blocks": [{"elements": [{"kind": "oval", "at": [0,0,1,1]}]}]})")
            << "unknown element kind \"oval\"";
        QTest::newRow("unknown style")
            << QByteArray(R"({"blocks": [{"elements": [{"style": "x", "at": [0,0,1,1]}]}]})")
            << "unknown style \"x\"";
        QTest::newRow("no position")
            << QByteArray(R"({"blocks": [{"elements": [{"name": "b"}]}]})") << "\"at\"";
        // One column is declared but the row gives two cells, so the message must state both
        // counts.
        QTest::newRow("row and columns disagree")
            << QByteArray(R"({"blocks": [{"elements": [{"kind": "table", "name": "t",
                "at": [0,0,1,1], "columns": [{"width": 1}], "rows": [{"cells": ["a", "b"]}]}]}]})")
            << "2 cells for 1 columns";
    }

    void mistakesNameTheirPlace()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        try {
            load(json);
            // Reaching this line means load returned without throwing.
            QFAIL("accepted");
        } catch (const std::runtime_error &e) {
            // Only a substring is required, so the messages may carry more context around the
            // expected phrase.
            QVERIFY2(QString::fromUtf8(e.what()).contains(message), e.what());
        }
    }

private:
    TemplateLayout load(const QByteArray &json)
    {
        // Every call writes the same file; Truncate keeps a shorter JSON from leaving the tail of
        // an earlier one behind.
        const QString path = m_dir.filePath("layout.json");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(json);
        file.close();
        return loadTemplateLayout(path);
    }

    // The directory lives as long as the test object, so every load in a run writes into it.
    QTemporaryDir m_dir;
};

QTEST_MAIN(tst_TemplateLayout)
#include "tst_TemplateLayout.moc"
