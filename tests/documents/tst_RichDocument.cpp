#include "documents/ColumnPages.h"
#include "documents/FlowingText.h"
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

constexpr double kPageWidthMm = 120;
constexpr double kPageHeightMm = 40;

// The text cut into pages of the test's size.
struct Paged {
    explicit Paged(const QString &html)
        : document(makeRichDocument(html, TextStyle(), 0, kPageWidthMm))
        , pages(*document, kPageHeightMm / richDocumentMmPerUnit())
    {}
    std::unique_ptr<QTextDocument> document;
    ColumnPages pages;

    // The page a line of a block stands on; -1 when no page holds it whole.
    int pageOf(const QTextBlock &block, int line) const
    {
        const QRectF box = document->documentLayout()->blockBoundingRect(block);
        const QTextLine text = block.layout()->lineAt(line);
        const double top = box.top() + text.y();
        for (int page = 0; page < pages.count(); ++page) {
            const ColumnPages::Page slice = *pages.page(page);
            if (top >= slice.top && top + text.height() <= slice.bottom)
                return page;
        }
        return -1;
    }
};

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
            const Paged paged(html);
            const QTextBlock heading = paged.document->findBlockByNumber(fillers);
            QCOMPARE(heading.text(), QStringLiteral("II. Назва розділу"));
            const int headingPage = paged.pageOf(heading, 0);
            QVERIFY2(headingPage >= 0 && headingPage == paged.pageOf(heading.next(), 0),
                     qPrintable(QStringLiteral("after %1 lines: %2, %3")
                                    .arg(fillers)
                                    .arg(headingPage)
                                    .arg(paged.pageOf(heading.next(), 0))));
        }
    }

    // An annex's number, set to the right over its title, and an approval stamp of several
    // lines stay whole and go on with the title under them.
    void rightNotesStayWithTheirTitle()
    {
        for (int fillers = 0; fillers < 12; ++fillers) {
            QString html;
            for (int n = 0; n < fillers; ++n)
                html += QStringLiteral("<p>Рядок тексту перед додатком %1.</p>").arg(n);
            html += QStringLiteral("<p align=\"right\">Додаток 2<br>до Порядку<br>(пункт 1)</p>"
                                   "<p align=\"right\">Зареєстровано<br>4 листопада 2013 р.</p>"
                                   "<p align=\"center\"><b>Розклад сесії</b></p>"
                                   "<p>Перший рядок додатка.</p>");
            const Paged paged(html);
            const QTextBlock number = paged.document->findBlockByNumber(fillers);
            QCOMPARE(number.text().section(QChar::LineSeparator, 0, 0),
                     QStringLiteral("Додаток 2"));
            const QTextBlock stamp = number.next();
            const QTextBlock title = stamp.next();
            const int page = paged.pageOf(number, 0);
            QVERIFY2(page >= 0 && page == paged.pageOf(number, 2) && page == paged.pageOf(stamp, 1)
                         && page == paged.pageOf(title, 0) && page == paged.pageOf(title.next(), 0),
                     qPrintable(QStringLiteral("after %1 lines").arg(fillers)));
        }
    }

    // A title over a table that a page end cuts stands on the page the table goes on, wherever
    // the text before them ends.
    void titleOverATableStandsOnTheTablesPage()
    {
        for (int fillers = 0; fillers < 12; ++fillers) {
            QString html;
            for (int n = 0; n < fillers; ++n)
                html += QStringLiteral("<p>Рядок тексту перед таблицею %1.</p>").arg(n);
            html += QStringLiteral("<p align=\"center\"><b>Додаток 2</b></p>"
                                   "<table border=\"1\" cellpadding=\"4\" width=\"100%\">"
                                   "<thead><tr><th>Напрям</th></tr></thead>");
            for (int row = 0; row < 6; ++row)
                html += QStringLiteral("<tr><td>Напрям %1<br>другий рядок</td></tr>").arg(row);
            html += QStringLiteral("</table>");
            const Paged paged(html);
            const QTextBlock title = paged.document->findBlockByNumber(fillers);
            QCOMPARE(title.text(), QStringLiteral("Додаток 2"));
            const QTextBlock firstRow = title.next().next(); // after the header's cell
            QCOMPARE(firstRow.text().section(QChar::LineSeparator, 0, 0),
                     QStringLiteral("Напрям 0"));
            const int titlePage = paged.pageOf(title, 0);
            QVERIFY2(titlePage >= 0 && titlePage == paged.pageOf(firstRow, 0),
                     qPrintable(QStringLiteral("after %1 lines: %2, %3")
                                    .arg(fillers)
                                    .arg(titlePage)
                                    .arg(paged.pageOf(firstRow, 0))));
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
        const Paged paged(html);
        QCOMPARE_GT(paged.pages.count(), 2);
        int rows = 0;
        for (QTextBlock block = paged.document->begin(); block.isValid(); block = block.next()) {
            if (!block.text().startsWith(QStringLiteral("Напрям ")))
                continue;
            ++rows;
            const int page = paged.pageOf(block, 0);
            QVERIFY2(page >= 0 && page == paged.pageOf(block, block.layout()->lineCount() - 1),
                     qPrintable(block.text()));
        }
        QCOMPARE(rows, 20);
    }

    // A table's own header row opens every page the table runs over, above its first row
    // there, whether the rows are of one line or of several (which the layout breaks between
    // differently); a second table's pages carry the second header.
    void headerRowOpensEveryPageOfATable_data()
    {
        QTest::addColumn<QString>("rowTail");
        QTest::newRow("one-line rows") << QString();
        QTest::newRow("three-line rows") << QStringLiteral("<br>другий рядок<br>третій рядок");
    }

    void headerRowOpensEveryPageOfATable()
    {
        QFETCH(QString, rowTail);
        const struct {
            QString header;
            QString first;
            QString second;
            QString rowWord;
        } tables[] = {{QStringLiteral("Напрям Предмет"), QStringLiteral("Напрям"),
                       QStringLiteral("Предмет"), QStringLiteral("Рядок напряму")},
                      {QStringLiteral("Етап Строк"), QStringLiteral("Етап"),
                       QStringLiteral("Строк"), QStringLiteral("Рядок етапу")}};
        QString html;
        for (const auto &table : tables) {
            html += QStringLiteral("<table border=\"1\" cellpadding=\"4\" width=\"100%\">"
                                   "<thead><tr><th>%1</th><th>%2</th></tr></thead>")
                        .arg(table.first, table.second);
            for (int row = 0; row < 12; ++row)
                html += QStringLiteral("<tr><td>%1 %2%3</td><td>%2</td></tr>")
                            .arg(table.rowWord)
                            .arg(row)
                            .arg(rowTail);
            html += QStringLiteral("</table><p>Між таблицями.</p>");
        }
        const FlowingText text(html, TextStyle(), 0, kPageWidthMm, kPageHeightMm);
        const QStringList pages = pageTexts(text);
        QCOMPARE_GT(pages.size(), 4);
        for (const QString &raw : pages) {
            const QString page = raw.simplified();
            for (const auto &table : tables) {
                const qsizetype firstRow = page.indexOf(table.rowWord + QLatin1Char(' '));
                if (firstRow < 0)
                    continue;
                const qsizetype header = page.indexOf(table.header);
                QVERIFY2(header >= 0 && header < firstRow, qPrintable(page.left(60)));
            }
        }
    }
};

QTEST_MAIN(tst_RichDocument)
#include "tst_RichDocument.moc"
