/*
 * Renders the registration card for a prepared module and checks it as a reader would. Barcodes
 * are decoded from a rasterised page both by the zbarimg-backed decodeEan13 and by the program's
 * own readEan13. Texts come from the extracted PDF text, and positions are measured in millimetres
 * by scanning the raster for dark pixels. preparedModule applies each test's JSON changes on top
 * of the sample record before rendering. The layout tests render a short and a long establishment
 * text and predict how far the lower sections move: the extra lines times the bold data line
 * height that BoxText reports.
 */
#include "documents/BoxText.h"
#include "documents/Ean13Reader.h"
#include "documents/ElementPainter.h"
#include "documents/ReportRenderer.h"
#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"

#include <QFontMetricsF>
#include <QJsonArray>
#include <QTest>

using namespace DocumentProbe;

namespace {

// The card's body starts at the 4 mm top margin, its x at the 5 mm left margin.
constexpr double kTop = 4.0;
// kTableX is then 5 + 17 + 3 = 25 mm and kTableTop 4 + 182.8 = 186.8 mm.
constexpr double kLeft = 5.0;
// The card's six barcode variables; all must decode, though one of them is printed without its
// digits.
const QStringList kBarcodes{"BarCode12", "BarCode13", "BarCode15",
                            "BarCode17", "BarCode18", "BarCode19"};

// The subject table's top rule, searched around where it stands moved down by a shift.
constexpr double kTableX = kLeft + 17.0 + 3.0;
constexpr double kTableTop = kTop + 182.8;

// Scans downward at x = kTableX through a 3 mm window centred on the expected rule, for example
// 185.3 to 188.3 mm when shift is 0. It returns the first dark run, or -1 when none is found, so
// the caller's comparison fails visibly.
double subjectTableRule(const QImage &page, double shift)
{
    const QVector<double> runs =
        darkRunsDown(page, kTableX, kTableTop + shift - 1.5, kTableTop + shift + 1.5);
    return runs.isEmpty() ? -1.0 : runs.first();
}

// One line of bold data text, in millimetres.
double dataLineHeight()
{
    TextStyle data;
    data.bold = true;
    // The text is empty and the width is 1 because only the style decides the line spacing.
    return BoxText(QString(), data, 1).lineSpacingMm();
}

QString variable(const TDM &dm, const char *name)
{
    // Reads a card variable by its Latin-1 name from the module's RegCardVariables.
    return dm.RegCardVariables.text(QString::fromLatin1(name));
}

} // namespace

class tst_RegCardTemplate : public QObject {
    Q_OBJECT

private slots:
    // The record the card's tests print is one the steps can produce: a subject without a
    // choice of language is always taken in language 0.
    void sampleRecordIsOneTheStepsProduce()
    {
        const auto dm = preparedModule();
        // Each entry of Subjects is a pair of subject id and language.
        for (const QJsonValue &entry : sampleRecord().value("Subjects").toArray()) {
            const QJsonArray pair = entry.toArray();
            // Where the subject's row has CanSelectLang 0, the record's language for it must be 0.
            if (dm->mdSubjects.lookup("SubjID", pair[0].toInt(), "CanSelectLang").toInt() == 0)
                QCOMPARE(pair[1].toInt(), 0);
        }
    }

    void everySymbolDecodesToItsValue()
    {
        const auto dm = preparedModule();
        // Only membership is checked, so the order of decoding and any extra symbol found do not
        // matter.
        const QStringList decoded = decodeEan13(pageImage(*dm, reports().rptRegCard));
        QStringList expected;
        for (const QString &name : kBarcodes)
            expected.append(dm->RegCardVariables.text(name));
        for (const QString &value : expected)
            QVERIFY2(decoded.contains(value), qPrintable(value + " not in " + decoded.join(' ')));
    }

    // The program's own reader, which the card's proof uses, reads what zbarimg reads: on the
    // whole page, and on the turned symbol alone.
    void ownReaderAgreesWithZbarimg()
    {
        const auto dm = preparedModule();
        const QImage page = pageImage(*dm, reports().rptRegCard);
        QStringList own = readEan13(page);
        QStringList tool = decodeEan13(page);
        // Both readers may report the symbols in different orders, so the lists are sorted before
        // comparing.
        own.sort();
        tool.sort();
        QCOMPARE(own, tool);
        // Six results means each symbol was read once and none was missed by both readers.
        QCOMPARE(own.size(), kBarcodes.size());
        const ReportSources sources = reportSources(*dm, reports().rptRegCard);
        const TemplateLayout layout = reports().rptRegCard.prepared(sources);
        const QRectF box = ReportRenderer(layout, sources).placement("SubjectsBarcode");
        // The placement box is grown by 4 on each side and 5 above and below, so the crop keeps
        // the blank margin a decoder needs around the bars.
        const QImage symbol = crop(page, box.adjusted(-4, -5, 4, 5));
        QCOMPARE(readEan13(symbol), decodeEan13(symbol));
    }

    void turnedSymbolEncodesTheRegistrationValue()
    {
        const auto dm = preparedModule();
        const QImage page = pageImage(*dm, reports().rptRegCard);
        const TemplateLayout layout =
            reports().rptRegCard.prepared(reportSources(*dm, reports().rptRegCard));
        const QRectF box = ReportRenderer(layout, reportSources(*dm, reports().rptRegCard))
                               .placement("SubjectsBarcode");
        QVERIFY(!box.isNull());
        const QImage symbol = crop(page, box.adjusted(-4, -5, 4, 5));
        // The crop must hold exactly one symbol, and it carries BarCode12's value.
        QCOMPARE(decodeEan13(symbol), QStringList{variable(*dm, "BarCode12")});
    }

    void digitsArePrintedUnderEverySymbolButOne()
    {
        const auto dm = preparedModule();
        const QString text = pdfText(pagePdf(*dm, reports().rptRegCard));
        for (const char *name : {"BarCode12", "BarCode13", "BarCode15", "BarCode17", "BarCode19"})
            QVERIFY2(text.contains(variable(*dm, name)), name);
        // BarCode18's value must not appear in the text at all, since its symbol is printed
        // without digits.
        QVERIFY(!text.contains(variable(*dm, "BarCode18")));
    }

    void printedTexts_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QString ordinaryTitle =
            "II. Відомості про навчальний заклад/здобуття повної загальної середньої освіти";
        const QString prisonTitle = "II. Відомості про установу виконання покарань";

        // Every row changes only the listed fields of the sample record; present texts must appear
        // and absent ones must not.
        QTest::newRow("the sample record")
            << QJsonObject{}
            << QStringList{"ЗАЯВА",
                           "Реєстраційна картка № 0123456789",
                           "05.03.1997",
                           "0671234567;0442345678",
                           "Поштова",
                           ordinaryTitle,
                           "Директорові",
                           "Даю згоду на обробку персональних даних",
                           "I. Особисті дані",
                           "паспорт",
                           "російська",
                           "Українська мова",
                           "IV. Мова, якою необхідно здійснити переклад інформаційного "
                           "бюлетеня \"КАДО. 2014 рік\""}
            << QStringList{prisonTitle, "<не вказано>"};
        // An empty phone string and a null one both print the placeholder.
        QTest::newRow("no phone") << QJsonObject{{"Phones", ""}} << QStringList{"<не вказано>"}
                                  << QStringList{};
        QTest::newRow("phone missing altogether") << QJsonObject{{"Phones", QJsonValue::Null}}
                                                  << QStringList{"<не вказано>"} << QStringList{};
        QTest::newRow("penal institution")
            << QJsonObject{{"RegType", 104}} << QStringList{prisonTitle}
            << QStringList{ordinaryTitle};
        QTest::newRow("no special conditions")
            << QJsonObject{{"Umovi", 0}} << QStringList{"Не потребую особливих (специфічних) умов"}
            << QStringList{"Номер медичного висновку", "Дата видачі висновку", "17/214",
                           "10.02.2014"};
        // The expected text keeps the template's double space; it is simplified before searching,
        // like the page text.
        QTest::newRow("special conditions")
            << QJsonObject{{"Umovi", 9}}
            << QStringList{"Потребую  особливих (специфічних) умов", "Номер медичного висновку",
                           "17/214", "Дата видачі висновку", "10.02.2014"}
            << QStringList{};
        // These fields are filled in but must not be printed, so the card shows only their labels.
        QTest::newRow("names and document stay handwritten")
            << QJsonObject{{"LastName", "Петренко"},
                           {"FirstName", "Олена"},
                           {"MiddleName", "Іванівна"},
                           {"DocSeria", "АБ"},
                           {"DocNumber", "774411"}}
            << QStringList{"Прізвище", "СЕРІЯ", "НОМЕР"}
            << QStringList{"Петренко", "Олена", "Іванівна", "774411"};
    }

    void printedTexts()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const auto dm = preparedModule(changes);
        const QString text = pdfText(pagePdf(*dm, reports().rptRegCard)).simplified();
        for (const QString &expected : present)
            QVERIFY2(text.contains(QString(expected).simplified()), qPrintable(expected));
        for (const QString &unexpected : absent)
            QVERIFY2(!text.contains(unexpected), qPrintable(unexpected));
    }

    void unusedSubjectSlotsPrintStars()
    {
        // Mathematics and history, both with a chosen language: rows 3 and 4 stay unused.
        const auto dm =
            preparedModule({{"Subjects", QJsonArray{QJsonArray{3, 1}, QJsonArray{2, 2}}}});
        const QString text = pdfText(pagePdf(*dm, reports().rptRegCard));
        // Four occurrences of the star run are expected from the two unused rows.
        QCOMPARE(text.count("*****"), 4);
        QVERIFY(text.contains("Математика"));
        QVERIFY(text.contains("Історія України"));
    }

    void aRenderingLeavesTheTemplateAsStored()
    {
        // The first render uses a penal institution, no phone and no special conditions, which
        // alter the card's sections.
        const auto dm = preparedModule({{"RegType", 104}, {"Phones", ""}, {"Umovi", 0}});
        pagePdf(*dm, reports().rptRegCard);
        dm->mdStudent.setValue("RegType", 101);
        dm->mdStudent.setValue("Phones", "0501112233");
        dm->mdStudent.setValue("Umovi", 9);
        // LocateUmovi is called after Umovi changes and before the second render.
        dm->LocateUmovi();
        // Had the first render changed the stored template, the second would still show the prison
        // title, the placeholder or no conclusion fields.
        const QString text = pdfText(pagePdf(*dm, reports().rptRegCard));
        QVERIFY(text.contains("II. Відомості про навчальний заклад"));
        QVERIFY(text.contains("0501112233"));
        QVERIFY(text.contains("Номер медичного висновку"));
    }

    void establishmentLocationStartsALineOfItsOwn_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        // The lines column is how many lines the establishment's field takes in total.
        QTest::addColumn<QString>("schoolInfo"); // empty: as the establishment's row gives it
        QTest::addColumn<int>("lines");
        QTest::newRow("penal institution, name of one line")
            << QJsonObject{{"RegType", 104}, {"SCID", "{3F1C7D20-5B8E-4A61-9C02-7E4D2A10B005}"}}
            << QString() << 2;
        // The \r inside the text separates the establishment's name from its location.
        QTest::newRow("school, name of two lines")
            << QJsonObject{}
            << QStringLiteral("Ізобільненська загальноосвітня школа І-ІІІ ступенів з поглибленим "
                              "вивченням іноземних мов Алуштинської міської ради Автономної "
                              "Республіки Крим імені Лесі Українки\rРозташування закладу: "
                              "с.Ізобільне, м.Алушта, Автономна Республіка Крим")
            << 3;
    }

    // The location follows the establishment's name on a line of its own, and the lower
    // sections make room for it: read on the PDF as a viewer shows it.
    void establishmentLocationStartsALineOfItsOwn()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QString, schoolInfo);
        QFETCH(int, lines);
        const auto dm = preparedModule(changes);
        if (!schoolInfo.isEmpty())
            dm->mdStudent.setValue("FullSchoolInfo", schoolInfo);
        const QByteArray pdf = pagePdf(*dm, reports().rptRegCard);
        const QStringList textLines = pdfText(pdf).split(QLatin1Char('\n'));
        const auto location =
            std::find_if(textLines.begin(), textLines.end(), [](const QString &l) {
                return l.contains(QStringLiteral("Розташування"));
            });
        QVERIFY(location != textLines.end());
        // After trimming, the line must begin with the location word; text before it would mean
        // the location ran on from the name.
        QVERIFY2(location->trimmed().startsWith(QStringLiteral("Розташування")),
                 qPrintable(*location));

        const QImage page = pdfPageImage(pdf, kScanDpi);
        // Each line past the first moves the table down by one data line, so 3 lines give a shift
        // of 2 × dataLineHeight().
        const double shift = (lines - 1) * dataLineHeight();
        // The rule must lie within 0.3 mm of the predicted position.
        QCOMPARE_LT(qAbs(subjectTableRule(page, shift) - (kTableTop + shift)), 0.3);
    }

    // A three-line establishment pushes sections III to V down by two line heights; the
    // foot stays at the bottom margin. Measured on the page: the subject table's top rule,
    // the vertical symbol, the section V rule and the first foot symbol.
    void longEstablishmentPushesTheLowerSectionsDown()
    {
        const auto dm = preparedModule();
        // A short address keeps the other fields constant, so only the establishment's text
        // differs between the two renders.
        dm->mdStudent.setValue("FullAddress", "с.Ізобільне, 98531");
        dm->mdStudent.setValue("FullSchoolInfo", "Ізобільненська школа");
        const QImage shortPage = pageImage(*dm, reports().rptRegCard);
        dm->mdStudent.setValue("FullSchoolInfo", threeLineText());
        const QImage longPage = pageImage(*dm, reports().rptRegCard);

        const double line = dataLineHeight();
        QCOMPARE_LT(qAbs(subjectTableRule(shortPage, 0) - kTableTop), 0.3);
        QCOMPARE_LT(qAbs(subjectTableRule(longPage, 2 * line) - (kTableTop + 2 * line)), 0.3);

        // Searched where the symbol's box is, moved down as far as the text grew.
        const QRectF vertical(kLeft + 179.0, kTop + 180.8, 9.2, 27.3);
        // The long page's search box is moved by the same two lines, and the symbol's top must
        // have moved by 2 × line within 0.3 mm.
        QCOMPARE_LT(qAbs(firstDarkRow(longPage, vertical.translated(0, 2 * line))
                         - firstDarkRow(shortPage, vertical) - 2 * line),
                    0.3);

        const QRectF foot(kLeft + 2.0, kTop + 248.9, 33.0, 9.0);
        // The foot is pinned to the bottom margin, so it sits at the same row on both pages.
        QCOMPARE(firstDarkRow(longPage, foot), firstDarkRow(shortPage, foot));
        // The foot symbol's first dark row is expected 1 mm below its box, at 4 + 248.9 + 1 =
        // 253.9 mm.
        QCOMPARE_LT(qAbs(firstDarkRow(longPage, foot) - (kTop + 248.9 + 1.0)), 0.3);
    }

private:
    // Words enough for exactly three lines in the establishment's field.
    static QString threeLineText()
    {
        TextStyle data;
        data.bold = true;
        // innerRect takes off the field's padding from the 198 mm box, leaving the width that text
        // can really use.
        const double width = ElementPainter::innerRect(QRectF(0, 0, 198.0, 5.0)).width();
        QString text;
        // Words are appended one at a time until the next one would need a fourth line; the last
        // text that fitted is returned.
        for (int word = 0;; ++word) {
            const QString longer = text + QStringLiteral("установа%1 ").arg(word);
            if (BoxText(longer, data, width).lineCount() > 3)
                return text.trimmed();
            text = longer;
        }
    }
};

// Runs every private slot of tst_RegCardTemplate with the rows of its _data tables.
QTEST_MAIN(tst_RegCardTemplate)
#include "tst_RegCardTemplate.moc"
