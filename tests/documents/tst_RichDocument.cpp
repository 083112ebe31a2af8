#include "documents/FlowingText.h"
#include "documents/PageBreaks.h"
#include "documents/RichDocument.h"
#include "tests/support/DocumentProbe.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Where a block's first line starts, in millimetres from the text's left edge.
double lineStartMm(const QTextDocument &document, int blockNumber)
{
    const QTextBlock block = document.findBlockByNumber(blockNumber);
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    const QTextLine first = block.layout()->lineAt(0);
    return (box.left() + first.x()) * richDocumentMmPerUnit();
}

double blockTopMm(const QTextDocument &document, int blockNumber)
{
    const QTextBlock block = document.findBlockByNumber(blockNumber);
    return document.documentLayout()->blockBoundingRect(block).top() * richDocumentMmPerUnit();
}

int pageOf(const QTextDocument &document, const QTextBlock &block, int line)
{
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    // The layout places a page's first line in fixed point, a hair above the page's edge.
    const double top = box.top() + block.layout()->lineAt(line).y() + 1;
    return int(top / document.pageSize().height());
}

constexpr double kPageWidthMm = 120;
constexpr double kPageHeightMm = 40;

// The flowing text's pages, each on a sheet of its own, as the PDF's text per page.
QStringList pageTexts(const FlowingText &text)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageSize(
            QPageSize(QSizeF(kPageWidthMm + 20, kPageHeightMm + 20), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        const double pixelsPerMm = 300 / 25.4;
        for (int page = 0; page < text.pageCount(); ++page) {
            if (page > 0)
                writer.newPage();
            text.paintPage(painter, page, QPointF(10, 10) * pixelsPerMm);
        }
    }
    QStringList pages = DocumentProbe::pdfText(pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace

// Rich text is laid out at a resolution far finer than the screen's; the lengths its markup
// gives must still measure on paper what they measure on the screen.
class tst_RichDocument : public QObject {
    Q_OBJECT

private slots:
    void indentsMeasureOnPaperWhatTheMarkupSays_data()
    {
        QTest::addColumn<QString>("paragraph");
        QTest::addColumn<double>("indentMm");
        QTest::newRow("none") << "<p>Текст</p>" << 0.0;
        QTest::newRow("10 mm") << "<p style=\"margin-left:10mm\">Текст</p>" << 10.0;
        QTest::newRow("2.5 mm") << "<p style=\"margin-left: 2.5mm\">Текст</p>" << 2.5;
        // 96 CSS pixels to the inch.
        QTest::newRow("30 px") << "<p style=\"margin-left:30px\">Текст</p>" << 30 * 25.4 / 96;
        QTest::newRow("first line 5 mm") << "<p style=\"text-indent:5mm\">Текст</p>" << 5.0;
        QTest::newRow("list item") << "<ol><li>Текст</li></ol>" << 40 * 25.4 / 96;
    }

    void indentsMeasureOnPaperWhatTheMarkupSays()
    {
        QFETCH(QString, paragraph);
        QFETCH(double, indentMm);
        const auto document = makeRichDocument(paragraph, TextStyle(), 0, 150);
        // Lengths come to whole CSS pixels (0.26 mm), on the screen as here.
        QVERIFY2(qAbs(lineStartMm(*document, 0) - indentMm) < 0.14,
                 qPrintable(QString::number(lineStartMm(*document, 0))));
    }

    void millimetresInTheTextStayText()
    {
        const auto document = makeRichDocument(
            QStringLiteral("<p style=\"margin-left:10mm\">Поле 10mm</p>"), TextStyle(), 0, 150);
        QCOMPARE(document->toPlainText(), QStringLiteral("Поле 10mm"));
    }

    void spacingBelowAParagraphMeasuresAsOnScreen()
    {
        const auto plain =
            makeRichDocument(QStringLiteral("<p>Текст</p><p>Далі</p>"), TextStyle(), 0, 150);
        const auto spaced =
            makeRichDocument(QStringLiteral("<p style=\"margin-bottom:12px\">Текст</p><p>Далі</p>"),
                             TextStyle(), 0, 150);
        // 12 CSS pixels are 3.2 mm.
        const double spacing = blockTopMm(*spaced, 1) - blockTopMm(*plain, 1);
        QVERIFY2(qAbs(spacing - 3.175) < 0.1, qPrintable(QString::number(spacing)));
    }

    // Wherever the filler before it ends, a section's title stands on the page where its text
    // starts.
    void headingStaysWithItsText()
    {
        for (int fillers = 0; fillers < 12; ++fillers) {
            QString html;
            for (int n = 0; n < fillers; ++n)
                html += QStringLiteral("<p>Рядок тексту перед розділом %1.</p>").arg(n);
            html += QStringLiteral("<p align=\"center\"><b>II. Назва розділу</b></p>"
                                   "<p>Перший рядок розділу.</p>");
            const auto document =
                makeRichDocument(html, TextStyle(), 0, kPageWidthMm, kPageHeightMm);
            const QTextBlock heading = document->findBlockByNumber(fillers);
            QCOMPARE(heading.text(), QStringLiteral("II. Назва розділу"));
            QVERIFY2(pageOf(*document, heading, 0) == pageOf(*document, heading.next(), 0),
                     qPrintable(QStringLiteral("after %1 lines: %2, %3")
                                    .arg(fillers)
                                    .arg(pageOf(*document, heading, 0))
                                    .arg(pageOf(*document, heading.next(), 0))));
        }
    }

    // A title over a table that a page end cuts opens the page the table goes on, and the rules
    // settle in a handful of fixes wherever the text before them ends: a title that already
    // opens its page over a table that was sent on is not sent again and again.
    void titleOverATableStandsOnTheTablesPage_data()
    {
        QTest::addColumn<QString>("breaks"); // the style of the title and of the table
        QTest::newRow("as written") << QString();
        QTest::newRow("both open a page") << QStringLiteral("page-break-before: always");
    }

    void titleOverATableStandsOnTheTablesPage()
    {
        QFETCH(QString, breaks);
        for (int fillers = 0; fillers < 12; ++fillers) {
            QString html;
            for (int n = 0; n < fillers; ++n)
                html += QStringLiteral("<p>Рядок тексту перед таблицею %1.</p>").arg(n);
            html += QStringLiteral("<p align=\"center\" style=\"%1\"><b>Додаток 2</b></p>"
                                   "<table border=\"1\" cellpadding=\"4\" width=\"100%\" "
                                   "style=\"%1\"><thead><tr><th>Напрям</th></tr></thead>")
                        .arg(breaks);
            for (int row = 0; row < 6; ++row)
                html += QStringLiteral("<tr><td>Напрям %1<br>другий рядок</td></tr>").arg(row);
            html += QStringLiteral("</table>");
            const auto document = makeRichDocument(html, TextStyle(), 0, kPageWidthMm);
            document->setPageSize(QSizeF(kPageWidthMm, kPageHeightMm) / richDocumentMmPerUnit());
            const int fixes = keepPagesReadable(*document);
            QVERIFY2(fixes <= 4,
                     qPrintable(QStringLiteral("%1 fixes after %2 lines").arg(fixes).arg(fillers)));
            const QTextBlock title = document->findBlockByNumber(fillers);
            QCOMPARE(title.text(), QStringLiteral("Додаток 2"));
            QVERIFY2(pageOf(*document, title, 0) == pageOf(*document, title.next(), 0),
                     qPrintable(QStringLiteral("after %1 lines: %2, %3")
                                    .arg(fillers)
                                    .arg(pageOf(*document, title, 0))
                                    .arg(pageOf(*document, title.next(), 0))));
        }
    }

    // A row that fits on a page is never cut by a page break; no row is lost or repeated.
    void tableRowsStayWhole()
    {
        QString html = QStringLiteral("<p>Вступ.</p><table border=\"1\" cellpadding=\"4\" "
                                      "width=\"100%\"><thead><tr><th>Напрям</th><th>Предмет</th>"
                                      "</tr></thead>");
        for (int row = 0; row < 20; ++row)
            html += QStringLiteral("<tr><td>Напрям %1<br>другий рядок<br>третій рядок</td>"
                                   "<td>Предмет %1</td></tr>")
                        .arg(row);
        html += QStringLiteral("</table>");
        const auto document = makeRichDocument(html, TextStyle(), 0, kPageWidthMm, kPageHeightMm);
        QStringList rows;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (!block.text().startsWith(QStringLiteral("Напрям ")))
                continue;
            rows << block.text().section(QChar::LineSeparator, 0, 0);
            QVERIFY2(pageOf(*document, block, 0)
                         == pageOf(*document, block, block.layout()->lineCount() - 1),
                     qPrintable(block.text()));
        }
        QStringList expected;
        for (int row = 0; row < 20; ++row)
            expected << QStringLiteral("Напрям %1").arg(row);
        QCOMPARE(rows, expected);
    }

    // A table's header row opens every page the table runs over.
    void headerRowOpensEveryPageOfATable()
    {
        QString html = QStringLiteral("<table border=\"1\" cellpadding=\"4\" width=\"100%\">"
                                      "<thead><tr><th>Напрям</th><th>Предмет</th></tr></thead>");
        for (int row = 0; row < 20; ++row)
            html += QStringLiteral("<tr><td>Напрям %1</td><td>Предмет %1</td></tr>").arg(row);
        html += QStringLiteral("</table>");
        const FlowingText text(html, TextStyle(), 0, kPageWidthMm, kPageHeightMm);
        const QStringList pages = pageTexts(text);
        QCOMPARE_GT(pages.size(), 2);
        for (const QString &page : pages)
            QVERIFY2(page.simplified().startsWith(QStringLiteral("Напрям Предмет")),
                     qPrintable(page.simplified().left(40)));
    }
};

QTEST_MAIN(tst_RichDocument)
#include "tst_RichDocument.moc"
