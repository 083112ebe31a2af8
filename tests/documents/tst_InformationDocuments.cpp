#include "data/TDM.h"
#include "documents/PageImage.h"
#include "documents/PdfExport.h"
#include "documents/ReportRenderer.h"
#include "documents/Reports.h"
#include "platform/FontSubstitutes.h"
#include "tests/support/DocumentProbe.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

namespace {

QString resourceText(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// The text with no whitespace at all: a line broken after a hyphen comes out of the PDF with a
// line break the source does not have, and nothing else may differ.
QString withoutSpaces(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

// What a reader of the source sees, numbered list items with their numbers.
QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs << (block.textList() ? block.textList()->itemText(block) : QString())
                          + block.text();
    return paragraphs.join(QLatin1Char(' '));
}

// The PDF's text page by page, in the order it was drawn.
QStringList pdfPages(const QByteArray &pdf)
{
    QTemporaryDir dir;
    const QString path = DocumentProbe::writtenPdf(dir, pdf);
    const QString text = QString::fromUtf8(DocumentProbe::runTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}));
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The characters of a text but its white space, sorted: equal lists mean every character is
// there exactly as often, whatever order the extraction read them in and wherever it put spaces.
QString sortedCharacters(const QString &text)
{
    QString characters = withoutSpaces(text);
    std::sort(characters.begin(), characters.end());
    return characters;
}

// Where two texts part, with some of what comes before, for a message that shows the break.
QString firstDifference(const QString &actual, const QString &expected)
{
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return QStringLiteral("after \"%1\"\n  got \"%2\"\n want \"%3\"")
        .arg(actual.mid(qMax<qsizetype>(0, at - 60), qMin<qsizetype>(at, 60)), actual.mid(at, 60),
             expected.mid(at, 60));
}

// The header rows of the source's tables, as a page's text shows a row: its cells in order.
QStringList tableHeaders(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QStringList headers;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (!table || table->format().headerRowCount() == 0)
            continue;
        QStringList cells;
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(0, column);
            QTextCursor text = cell.firstCursorPosition();
            text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cells << text.selectedText().simplified();
        }
        headers << cells.join(QLatin1Char(' '));
    }
    return headers;
}

// Takes away the header rows a table repeats at the top of the pages it continues on; says how
// many it took. A header cell may wrap where the source has no space, so rows are compared
// without spaces.
int withoutRepeatedHeaders(QStringList &pages, const QStringList &headers)
{
    int repeated = 0;
    QSet<QString> met;
    for (QString &page : pages)
        for (const QString &header : headers) {
            const QString key = withoutSpaces(header);
            if (met.contains(key) && withoutSpaces(page).startsWith(key)) {
                int letters = 0;
                int cut = 0;
                while (letters < key.size())
                    letters += page.at(cut++).isSpace() ? 0 : 1;
                page.remove(0, cut);
                ++repeated;
            }
            if (withoutSpaces(page).contains(key))
                met.insert(key);
        }
    return repeated;
}

} // namespace

// The information documents as a reader gets them: every word of the long texts once, in
// order, over as many pages as they need; the certificate form on one page.
class tst_InformationDocuments : public QObject {
    Q_OBJECT

    TDM m_dm;
    Reports m_reports;

private slots:
    void initTestCase()
    {
        installFontSubstitutes();
        m_dm.openAllTables();
        openReportTables(m_dm, m_reports.rptKADOState);
    }

    void longTextsKeepEveryWord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<int>("minimumPages");
        // A table's cells of several lines are read out row by row, so for a text with tables
        // only every character once is checked, not their order.
        QTest::addColumn<bool>("tables");
        // What such a document holds, in characters: a text under four fifths of it leaves out
        // much of what its reader needs.
        QTest::addColumn<int>("fullSize");
        QTest::newRow("regulations") << "rptKADOState"
                                     << ":/texts/regulations.html" << true << 12 << true << 44000;
        QTest::newRow("diseases") << "rptSickList"
                                  << ":/templates/sicklist.html" << false << 5 << false << 0;
        QTest::newRow("admission")
            << "rptUmoviVstup"
            << ":/templates/umovivstup.html" << false << 40 << true << 125000;
        QTest::newRow("law") << "rptZahist"
                             << ":/templates/zahist.html" << false << 25 << false << 75000;
    }

    void longTextsKeepEveryWord()
    {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(bool, numbered);
        QFETCH(int, minimumPages);
        QFETCH(bool, tables);
        QFETCH(int, fullSize);
        const ReportTemplate &report = *m_reports.named(name);
        const QByteArray pdf = renderPdf(report, reportSources(m_dm, report));
        QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), report.pageCount(reportSources(m_dm, report)));
        QVERIFY2(pages.size() >= minimumPages, qPrintable(QString::number(pages.size())));

        // The regulations' header numbers every page but the first, alone and first on it.
        for (int i = 0; i < pages.size(); ++i) {
            pages[i] = pages[i].simplified();
            if (!numbered || i == 0)
                continue;
            const QString number = QString::number(i + 1) + QLatin1Char(' ');
            QVERIFY2(pages[i].startsWith(number), qPrintable(pages[i].left(40)));
            pages[i].remove(0, number.size());
        }
        const QString sourceText = plainText(resourceText(source));
        // A table that runs on to another page opens it with its header row again.
        const int repeatedHeaders =
            withoutRepeatedHeaders(pages, tableHeaders(resourceText(source)));
        QCOMPARE(repeatedHeaders > 0, tables);
        const qsizetype rendered = pages.join(QLatin1Char(' ')).simplified().size();
        QVERIFY2(rendered >= fullSize * 4 / 5, qPrintable(QString::number(rendered)));
        QVERIFY(sortedCharacters(pages.join(QString())) == sortedCharacters(sourceText));
        const QString expected = withoutSpaces(sourceText);
        const QString actual = withoutSpaces(pages.join(QString()));
        if (!tables)
            QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));

        // A full page holds this much text; only the last may hold less.
        constexpr int kLeastPerPage = 1500;
        constexpr int kMostPerPage = 4500;
        QVERIFY(expected.size() > (pages.size() - 1) * kLeastPerPage);
        QVERIFY(expected.size() <= pages.size() * kMostPerPage);
    }

    void regulationsStartWithoutNumber()
    {
        const ReportTemplate &report = m_reports.rptKADOState;
        const QStringList pages = pdfPages(renderPdf(report, reportSources(m_dm, report)));
        QVERIFY(pages.first().simplified().startsWith(
            QStringLiteral("ЦЕНТРАЛЬНИЙ ОРГАН ВИКОНАВЧОЇ ВЛАДИ У СФЕРІ ОСВІТИ НАКАЗ")));
    }

    void certificateFormIsOnePage()
    {
        const ReportTemplate &report = m_reports.rptSchoolBlank;
        const ReportSources data = reportSources(m_dm, report);
        QCOMPARE(report.pageCount(data), 1);
        QCOMPARE(pdfPages(renderPdf(report, data)).size(), 1);
    }

    // Top to bottom as the form is read, each caption drawn where the form puts it.
    void certificateCaptionsInPlace_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QColor>("ink");
        const QColor black(Qt::black);
        const QColor silver(0xc0, 0xc0, 0xc0);
        const QColor grey(0x80, 0x80, 0x80);
        QTest::newRow("stamp") << "StampBox" << QString() << silver;
        QTest::newRow("heading") << "Heading"
                                 << "StampBox" << black;
        QTest::newRow("name caption") << "NameCaption"
                                      << "IssuedTo" << black;
        QTest::newRow("pupil") << "PupilOf"
                               << "NameCaption" << black;
        QTest::newRow("school caption") << "SchoolCaption"
                                        << "PupilOf" << black;
        QTest::newRow("address") << "AddressLabel"
                                 << "SchoolCaption" << black;
        QTest::newRow("date") << "CertificateDate"
                              << "AddressLabel" << black;
        QTest::newRow("month") << "MonthCaption"
                               << "CertificateDate" << black;
        QTest::newRow("type") << "SchoolType"
                              << "MonthCaption" << black;
        QTest::newRow("general") << "General"
                                 << "SchoolType" << black;
        QTest::newRow("vocational") << "Vocational"
                                    << "General" << black;
        QTest::newRow("college") << "College"
                                 << "Vocational" << black;
        QTest::newRow("purpose") << "Purpose"
                                 << "College" << black;
        QTest::newRow("director") << "Director"
                                  << "Purpose" << black;
        QTest::newRow("signature") << "SignatureCaption"
                                   << "Purpose" << black;
        QTest::newRow("seal") << "Seal"
                              << "Director" << grey;
    }

    void certificateCaptionsInPlace()
    {
        QFETCH(QString, element);
        QFETCH(QString, below);
        QFETCH(QColor, ink);
        const ReportTemplate &report = m_reports.rptSchoolBlank;
        const ReportSources data = reportSources(m_dm, report);
        const TemplateLayout layout = report.prepared(data);
        const ReportRenderer renderer(layout, data);
        const QRectF place = renderer.placement(element);
        QVERIFY(!place.isNull());
        if (!below.isEmpty())
            QVERIFY(place.top() >= renderer.placement(below).bottom() - 0.5);

        constexpr int kDpi = 150;
        static const QImage page = renderPageImage(report, data, kDpi);
        const double px = kDpi / 25.4;
        const QRect box(qRound(place.left() * px), qRound(place.top() * px),
                        qRound(place.width() * px), qRound(place.height() * px));
        // The darkest pixel of the caption's box is its colour: it is drawn, in its colour.
        int darkest = 255 * 3;
        QColor found(Qt::white);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.red() + c.green() + c.blue() < darkest) {
                    darkest = c.red() + c.green() + c.blue();
                    found = c;
                }
            }
        QVERIFY2(qAbs(found.red() - ink.red()) < 40 && qAbs(found.green() - ink.green()) < 40,
                 qPrintable(found.name()));
    }

    // Nothing is filled in: the form holds its own captions only.
    void certificateFieldsAreBlank()
    {
        const ReportTemplate &report = m_reports.rptSchoolBlank;
        const QString text = pdfPages(renderPdf(report, reportSources(m_dm, report))).first();
        QVERIFY(text.contains(QStringLiteral("Довідка")));
        QVERIFY(text.contains(QStringLiteral("М.П.")));
        QVERIFY(!text.contains(QLatin1Char('[')));
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("\\d"))));
    }
};

QTEST_MAIN(tst_InformationDocuments)
#include "tst_InformationDocuments.moc"
