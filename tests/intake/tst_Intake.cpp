/*
 * Checks the regional centre's intake of scanned cards from end to end. Each candidate's card is
 * rendered once and kept; a test spoils a copy, reads its symbols with readPageSymbols, decodes
 * them against the opened tables and compares every column with expectedFields. Other tests write
 * PDFs, a TIFF and broken files into a temporary folder, run runIntake over it, and check the page
 * counts, row order, statuses, unreadable-file messages and exit status. Some tests also paint
 * symbols onto pages by hand, to build pages that disagree with themselves or hold too many
 * symbols.
 */
#include "data/Barcodes.h"
#include "documents/Ean13Reader.h"
#include "documents/Ean13Symbol.h"
#include "intake/CardRecord.h"
#include "intake/IntakeRun.h"
#include "intake/PageSymbols.h"
#include "tests/intake/IntakeFixture.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each candidate's card, rendered once for the whole test.
struct RenderedCard {
    QString name;
    QImage page;
    // The field values the card must read back as, taken from the record it was printed from.
    QMap<QString, QString> expected;
};

const QList<RenderedCard> &renderedCards()
{
    // A function-local static is built once, on the first call, even across threads; without it
    // every data row would render all the cards again, which is the slowest step.
    static const QList<RenderedCard> cards = [] {
        QList<RenderedCard> list;
        for (const auto &[name, changes] : intakeCandidates()) {
            // Each candidate gets a module of its own, dropped once its page and fields have been
            // taken.
            const auto dm = preparedModule(changes);
            list << RenderedCard{name, pageImage(*dm, reports().rptRegCard), expectedFields(*dm)};
        }
        return list;
    }();
    return cards;
}

const TDM &tables()
{
    static TDM dm;
    // The comma expression opens the tables once, the first time tables() runs; Q_UNUSED only
    // quiets the warning for the unused flag.
    static const bool opened = (dm.openAllTables(), true);
    Q_UNUSED(opened);
    return dm;
}

// A PDF of the pages, each drawn over a whole A4 sheet, as a scanner writes a stack.
QByteArray scannedPdf(const QList<QImage> &pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // At 300 dpi one image pixel is one device unit, so a 2480 x 3508 page fills an A4 sheet
    // without scaling.
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF());
    QPainter painter(&pdf);
    for (int i = 0; i < pages.size(); ++i) {
        // The writer starts on one page, so each later image needs a new page first.
        if (i > 0)
            pdf.newPage();
        painter.drawImage(QRect(QPoint(), pages[i].size()), pages[i]);
    }
    // Ending the painter finishes the PDF, so the buffer holds a whole file before it is returned.
    painter.end();
    return bytes;
}

// A PDF of one blank sheet of the given size in millimetres.
QByteArray blankPdf(const QSizeF &millimetres)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // No resolution is set here, because only the sheet's size in millimetres matters.
    pdf.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF());
    QPainter painter(&pdf);
    // A short line is the sheet's only content.
    painter.drawLine(0, 0, 10, 10);
    painter.end();
    return bytes;
}

QImage blankPage()
{
    // A white A4 sheet at 300 dpi.
    QImage blank(2480, 3508, QImage::Format_Grayscale8);
    blank.fill(Qt::white);
    return blank;
}

// A PNG whose header says 20000 x 20000 pixels and that holds no more: what a reader believes
// before it decodes.
QByteArray hugePngHeader()
{
    // The CRC-32 that ends each PNG chunk, computed bit by bit over the chunk's type and data with
    // the reflected CRC-32 polynomial.
    const auto crc = [](const QByteArray &data) {
        quint32 c = 0xFFFFFFFF;
        for (const char byte : data) {
            c ^= quint8(byte);
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320 ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xFFFFFFFF;
    };
    // Four bytes, most significant first, as PNG stores lengths and sizes.
    const auto be32 = [](quint32 v) {
        return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
    };
    // Each chunk is the length of its data, its type, the data itself and the CRC over type and
    // data.
    const auto chunk = [&](const QByteArray &type, const QByteArray &data) {
        return be32(quint32(data.size())) + type + data + be32(crc(type + data));
    };
    // The IHDR data opens with the width and the height, 20000 each.
    const QByteArray header = be32(20000) + be32(20000) + QByteArray("\x08\x00\x00\x00\x00", 5);
    // The signature, then IHDR, a short IDAT and an empty IEND: a file whose size a reader can
    // judge without ever holding 20000 x 20000 pixels.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header)
           + chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + chunk("IEND", {});
}

QString column(const QStringList &row, const QString &name)
{
    // A name missing from intakeColumns gives index -1, and value() then returns an empty string
    // instead of failing.
    return row.value(int(intakeColumns().indexOf(name)));
}

} // namespace

// The regional centre's side of the card: scanned cards read back into the records they were
// printed from, however the scanner spoiled them, and a stack of files read page by page.
class tst_Intake : public QObject {
    Q_OBJECT

private slots:
    // Calling renderedCards here renders every card before the first test, and fails at once if
    // there are none.
    void initTestCase() { QVERIFY(!renderedCards().isEmpty()); }

    void birthDayFromItsFiveDigits_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("shown");
        // Each row pairs the five digits printed on a card with the text birthDayText must show;
        // "00000" is shown as it stands.
        QTest::newRow("a candidate of 1996") << "35172"
                                             << "17.04.1996";
        QTest::newRow("day 10000, the first of five digits") << "10000"
                                                             << "18.05.1927";
        QTest::newRow("day 9999 padded") << "99990"
                                         << "17.05.1927";
        QTest::newRow("the campaign year's last day") << "42004"
                                                      << "31.12.2014";
        QTest::newRow("past the campaign year: four digits") << "42010"
                                                             << "02.07.1911";
        QTest::newRow("no date") << "00000"
                                 << "00000";
    }

    void birthDayFromItsFiveDigits()
    {
        QFETCH(QString, digits);
        QFETCH(QString, shown);
        QCOMPARE(birthDayText(digits), shown);
    }

    // Every column of every candidate's card, however the page was spoiled.
    void cardReadsBackAsItsRecord_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<Spoil>("how");
        const QList<QPair<const char *, Spoil>> spoils = {
            {"clean", Spoil::None},
            {"turned 2°", Spoil::Turned2},
            {"turned -3°", Spoil::TurnedBack3},
            {"upside down", Spoil::UpsideDown},
            {"200 dpi", Spoil::At200Dpi},
            {"200 dpi turned 2°", Spoil::At200DpiTurned2},
            {"blurred", Spoil::Blurred},
            {"noise and a dark border", Spoil::NoiseAndBorder}};
        // Three candidates by eight kinds of damage make 24 rows, each named after both.
        for (int card = 0; card < int(intakeCandidates().size()); ++card)
            for (const auto &[name, how] : spoils)
                QTest::addRow("%s, %s", qPrintable(intakeCandidates()[card].first), name)
                    << card << how;
    }

    void cardReadsBackAsItsRecord()
    {
        QFETCH(int, card);
        QFETCH(Spoil, how);
        const RenderedCard &printed = renderedCards()[card];
        // The symbols are read from the spoiled page, so every column checked below has passed
        // through the damage.
        const PageSymbols symbols = readPageSymbols(spoiled(printed.page, how));
        QVERIFY(symbols.isCard);
        const CardRecord record = decodeCard(symbols, tables());
        QCOMPARE(record.problems, QStringList());
        for (const QString &name : intakeColumns()) {
            // File, Page and Status come from a run over files, not from the record, so a single
            // page has none to compare.
            if (name == "File" || name == "Page" || name == "Status")
                continue;
            // Prefixing each value with its column's name makes a failure say which field differs.
            QCOMPARE(name + ": " + record.fields.value(name),
                     name + ": " + printed.expected.value(name));
        }
    }

    // A value read two ways never stands: the page's kinds that disagree are problems, not
    // values.
    void twoRegistrationNumbersThatDifferAreAProblem()
    {
        // copy() gives this test a page of its own, so the painting below leaves the shared
        // rendered card untouched.
        QImage page = renderedCards().first().page.copy();
        // Another number that also begins "12", with its check digit added.
        const QString other = AddEan13CheckDigit("125555555555");
        // Over the top symbol, another number's bars.
        QPolygon topPoints;
        // Only sightings of "12" symbols in the top quarter of the page are kept, so only the top
        // symbol is replaced and any lower one stays as printed.
        for (const Ean13Sighting &s : readEan13Sightings(page))
            if (s.value.startsWith("12"))
                for (const QPoint &point : s.points)
                    if (point.y() < page.height() / 4)
                        topPoints << point;
        QVERIFY(!topPoints.isEmpty());
        const QPoint centre = topPoints.boundingRect().center();
        QPainter painter(&page);
        // The white box, 600 x 160 around the old symbol's centre, is larger than the new 440 x
        // 110 symbol drawn inside it, so no bar of the old number can still be read.
        painter.fillRect(QRect(centre - QPoint(300, 80), QSize(600, 160)), Qt::white);
        paintEan13(painter, QRectF(centre - QPoint(220, 55), QSizeF(440, 110)), other, 4, false);
        painter.end();
        const PageSymbols symbols = readPageSymbols(page);
        // Because the two readings differ, key 12 gets no value at all, and the disagreement
        // becomes a problem naming the registration number.
        QVERIFY(!symbols.values.contains(12));
        QVERIFY2(symbols.problems.join(";").contains("реєстраційного номера"),
                 qPrintable(symbols.problems.join(";")));
    }

    // A PDF and a TIFF of cards, a control sheet, an instruction and a blank page: a row per
    // card in input order, the other pages counted; the same number twice is told on both cards.
    void stackOfFilesReadsInOrder()
    {
        QTemporaryDir folder;
        const auto dm = preparedModule();
        const QImage sheet = pageImage(*dm, reports().rptOther);
        const QImage instruction = pageImage(*dm, reports().rptInstruction);
        const QImage &first = renderedCards()[0].page;
        const QImage &second = renderedCards()[1].page;
        const QString pdf = folder.filePath("a-stack.pdf");
        // The PDF holds four pages, in this order: the first card, the control sheet, a blank
        // sheet and the second card.
        QVERIFY(writeBytes(pdf, scannedPdf({first, sheet, blankPage(), second})));
        const QString tiff = folder.filePath("b-stack.tif");
        QVERIFY(instruction.save(folder.filePath("i.png")));
        // ImageMagick's convert builds the TIFF from the instruction and an upside-down first
        // card; the two PNGs are removed afterwards, so only the two stacks are read.
        QVERIFY(spoiled(first, Spoil::UpsideDown).save(folder.filePath("c.png")));
        QCOMPARE(
            exitStatusOf("convert", {folder.filePath("i.png"), folder.filePath("c.png"), tiff}), 0);
        QFile::remove(folder.filePath("i.png"));
        QFile::remove(folder.filePath("c.png"));

        IntakeOptions options;
        // Even with two workers, the rows must follow input order.
        options.workers = 2;
        const IntakeResult result = runIntake({folder.path()}, tables(), options);
        // Six pages in all, four from the PDF and two from the TIFF: the cards are PDF pages 1 and
        // 4 and TIFF page 2, and the other three pages are not cards.
        QCOMPARE(result.pages, 6);
        QCOMPARE(result.cards, 3);
        QCOMPARE(result.notCards, 3);
        QCOMPARE(result.rows.size(), 3);
        // The file names put the PDF before the TIFF, and the rows come in that order.
        QCOMPARE(column(result.rows[0], "File"), pdf);
        QCOMPARE(column(result.rows[0], "Page"), QString("1"));
        QCOMPARE(column(result.rows[1], "Page"), QString("4"));
        QCOMPARE(column(result.rows[1], "RegNum"), renderedCards()[1].expected["RegNum"]);
        QCOMPARE(column(result.rows[1], "Status"), QString("ok"));
        QCOMPARE(column(result.rows[2], "File"), tiff);
        QCOMPARE(column(result.rows[2], "Page"), QString("2"));
        // Rows 0 and 2 are the same card, so both report the repeated number while row 1 stays
        // "ok", and the run's exit status is 1.
        for (int row : {0, 2})
            QVERIFY2(column(result.rows[row], "Status").contains("повторюється"),
                     qPrintable(column(result.rows[row], "Status")));
        QCOMPARE(result.exitStatus(), 1);
    }

    // What cannot be read is told, file by file, and never stops the rest.
    void badFilesAreToldAndTheRestRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told");
        // A whole one-page PDF, whose first third makes the truncated row.
        QByteArray whole = scannedPdf({blankPage()});
        QTest::newRow("empty") << "empty.pdf" << QByteArray() << "порожній";
        QTest::newRow("truncated PDF")
            << "cut.pdf" << whole.left(whole.size() / 3) << "пошкоджений";
        QTest::newRow("unrelated text")
            << "notes.txt" << QByteArray("Список справ\n") << "не зображення";
        QTest::newRow("20000 x 20000 pixels") << "huge.png" << hugePngHeader() << "завелике";
        QTest::newRow("a PDF sheet 4 metres long")
            << "roll.pdf" << blankPdf(QSizeF(100, 4000)) << "завелика";
        // The first 20 bytes end inside IHDR: 8 bytes of signature, 4 of length, 4 of type, and
        // only 4 of its data.
        QTest::newRow("corrupt PNG") << "broken.png" << hugePngHeader().left(20) << "пошкоджене";
    }

    void badFilesAreToldAndTheRestRead()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        QTemporaryDir folder;
        QVERIFY(writeBytes(folder.filePath(name), bytes));
        // One good card sits beside the bad file, named to come after it, so the test shows that
        // reading goes on past the failure.
        QVERIFY(renderedCards()[0].page.save(folder.filePath("z-card.png")));
        const IntakeResult result = runIntake({folder.path()}, tables(), {});
        QCOMPARE(result.cards, 1);
        QCOMPARE(result.cardsOk, 1);
        QCOMPARE(result.unreadable.size(), 1);
        QVERIFY2(result.unreadable.first().contains(name)
                     && result.unreadable.first().contains(told),
                 qPrintable(result.unreadable.first()));
        // One unreadable file gives exit status 2, even though the card read well.
        QCOMPARE(result.exitStatus(), 2);
    }

    // A page of fifty of the card's symbols is no card read: a problem, quickly, not a hang.
    void pageOfFiftySymbolsIsAProblem()
    {
        QImage page(2480, 3508, QImage::Format_Grayscale8);
        page.fill(Qt::white);
        QPainter painter(&page);
        // Fifty symbols in five columns of ten rows, 480 pixels apart across and 340 down; the
        // last one, i = 49, starts at (1960, 3120) and ends at (2400, 3230), still inside the
        // page.
        for (int i = 0; i < 50; ++i) {
            const QString value = AddEan13CheckDigit(
                QStringLiteral("13%1").arg(1000000000 + i * 7919, 10, 10, QLatin1Char('0')));
            const QRectF box(40 + (i % 5) * 480, 60 + (i / 5) * 340, 440, 110);
            paintEan13(painter, box, value, 4, false);
        }
        painter.end();
        const PageSymbols symbols = readPageSymbols(page);
        // The page still counts as a card, yet no value is kept, and the problem says there are
        // more symbols than a card holds.
        QVERIFY(symbols.isCard);
        QVERIFY(symbols.values.isEmpty());
        QVERIFY2(symbols.problems.join(";").contains("більше ніж на картці"),
                 qPrintable(symbols.problems.join(";")));
    }

    void passwordProtectedPdfIsTold()
    {
        QTemporaryDir folder;
        const QString open = folder.filePath("open.pdf");
        QVERIFY(writeBytes(open, scannedPdf({blankPage()})));
        const QString locked = folder.filePath("locked.pdf");
        // qpdf encrypts the open PDF with a user password, an owner password and a 256-bit key; an
        // exit status of zero means locked.pdf was written.
        QCOMPARE(exitStatusOf("qpdf", {"--encrypt", "user", "owner", "256", "--", open, locked}),
                 0);
        // runIntake is given the single file itself, not a folder.
        const IntakeResult result = runIntake({locked}, tables(), {});
        QCOMPARE(result.unreadable.size(), 1);
        QVERIFY2(result.unreadable.first().contains("паролем"),
                 qPrintable(result.unreadable.first()));
    }
};

QTEST_MAIN(tst_Intake)
#include "tst_Intake.moc"
