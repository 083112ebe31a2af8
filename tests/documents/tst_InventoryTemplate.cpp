#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace DocumentProbe;

namespace {

// The inventory's page has 5 mm margins; the right copy is the left one moved 101.1 mm.
constexpr double kMargin = 5.0;
constexpr double kRightCopy = 101.1;
constexpr double kItemsTop = kMargin + 201.2;
constexpr double kItemsBottom = kMargin + 243.2;
// Inside the quantity column, which nothing fills: only the row frames are dark there.
constexpr double kQuantityX = kMargin + 75.0;

QString withoutSpaces(const QString &text)
{
    QString out = text;
    out.remove(QRegularExpression(QStringLiteral("\\s")));
    return out;
}

QString nameOfLength(int length, QChar letter)
{
    return QString(length, letter);
}

void setInventory(TDM &dm, const QStringList &names)
{
    dm.mdOther.edit();
    for (int slot = 1; slot <= 7; ++slot) {
        const QString name = names.value(slot - 1);
        dm.mdOther.setValue(QStringLiteral("n%1").arg(slot),
                            name.isEmpty() ? QVariant() : QVariant(QString::number(slot)));
        dm.mdOther.setValue(QStringLiteral("name%1").arg(slot),
                            name.isEmpty() ? QVariant() : QVariant(name));
    }
    dm.mdOther.post();
}

// Row boundaries in millimetres from the first row's top.
QVector<double> rowBoundaries(const QImage &page, double copyOffset)
{
    QVector<double> bounds;
    for (double y :
         darkRunsDown(page, kQuantityX + copyOffset, kItemsTop - 0.5, kItemsBottom + 0.5))
        bounds.append(y - kItemsTop);
    return bounds;
}

} // namespace

class tst_InventoryTemplate : public QObject {
    Q_OBJECT

private slots:
    void rowRule_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QVector<double>>("boundaries");
        QTest::addColumn<bool>("seventhShown");
        const QString long85 = nameOfLength(85, QLatin1Char('a'));
        const QStringList shortNames{"Заява-реєстраційна картка",
                                     "Копія паспорта",
                                     "Довідка з навчального закладу",
                                     "Копія документа",
                                     "Довідка",
                                     "Копія",
                                     "Сьомий документ"};
        QTest::newRow("no long name")
            << shortNames << QVector<double>{0, 6, 12, 18, 24, 30, 36, 42} << true;
        // Six documents: the seventh row, empty, gives way to the long names.
        QStringList one = shortNames.mid(0, 6);
        one[4] = long85;
        QTest::newRow("one long name in slot 5")
            << one << QVector<double>{0, 6, 12, 18, 24, 36, 42} << false;
        QStringList two = one;
        two[5] = long85;
        QTest::newRow("two long names in slots 5 and 6")
            << two << QVector<double>{0, 6, 12, 18, 24, 33, 42} << false;
        QStringList exactly84 = shortNames;
        exactly84[4] = nameOfLength(84, QLatin1Char('b'));
        QTest::newRow("84 characters is not long")
            << exactly84 << QVector<double>{0, 6, 12, 18, 24, 30, 36, 42} << true;
        QTest::newRow("three documents, rows 4 to 7 empty but framed")
            << shortNames.mid(0, 3) << QVector<double>{0, 6, 12, 18, 24, 30, 36, 42} << true;
    }

    void rowRule()
    {
        QFETCH(QStringList, names);
        QFETCH(QVector<double>, boundaries);
        QFETCH(bool, seventhShown);
        const auto dm = preparedModule();
        setInventory(*dm, names);
        const QByteArray pdf = pagePdf(*dm, reports().rptOther);
        for (const QImage &page : {pageImage(*dm, reports().rptOther), pdfPageImage(pdf, kScanDpi)})
            for (const double copy : {0.0, kRightCopy}) {
                const QVector<double> measured = rowBoundaries(page, copy);
                QCOMPARE(measured.size(), boundaries.size());
                for (int i = 0; i < boundaries.size(); ++i)
                    QVERIFY2(qAbs(measured[i] - boundaries[i]) < 0.3,
                             qPrintable(QString("boundary %1 at %2 mm, expected %3 mm")
                                            .arg(i)
                                            .arg(measured[i])
                                            .arg(boundaries[i])));
            }
        const QString text = pdfText(pdf);
        if (names.size() == 7)
            QCOMPARE(text.contains(names[6]), seventhShown);
    }

    // A record with special conditions and both translations fills six rows; the passport's
    // translation (85 characters) and the education document's (134) make rows 5 and 6 9 mm
    // high. The long name must take the same lines in the PDF as on the image, all of them
    // whole: a cut line leaves its ink against the row's rule.
    void longestNameStandsWholeInBothCopies()
    {
        const auto dm = preparedModule({{"Umovi", 9}, {"Translate", 3}});
        QCOMPARE(dm->mdOther.value("name6").toString().size(), 134);
        const QImage image = pageImage(*dm, reports().rptOther);
        const QImage pdf = pdfPageImage(pagePdf(*dm, reports().rptOther), kScanDpi);
        const QRectF row(kMargin + 7.0, kItemsTop + 24.0 + 9.0, 62.0, 9.0);
        const QRectF inside = row.adjusted(0.3, 0.2, -0.3, -0.2); // clear of the frame
        const auto ink = inkBands(image, inside);
        QVERIFY(!ink.isEmpty());
        for (const double copy : {0.0, kRightCopy}) {
            const auto printed = inkBands(pdf, inside.translated(copy, 0));
            QVERIFY(!printed.isEmpty());
            QCOMPARE_LT(qAbs(printed.first().first - ink.first().first), 0.25);
            QCOMPARE_LT(qAbs(printed.last().second - ink.last().second), 0.25);
            QCOMPARE_GT(printed.first().first, row.top() + 0.5);
            QCOMPARE_LT(printed.last().second, row.bottom() - 0.5);
        }
    }

    // The side note is slanted alike on the image and in the PDF: the two renderings of its
    // box cover nearly the same pixels, where an upright and a slanted face would part.
    void sideNoteLooksTheSameOnEveryDevice()
    {
        const auto dm = preparedModule();
        const QRectF note(kMargin + 194.0, kMargin + 20.0, 6.0, 120.0);
        const QImage image = crop(pageImage(*dm, reports().rptOther), note);
        const QImage pdf = crop(pdfPageImage(pagePdf(*dm, reports().rptOther), kScanDpi), note);
        QCOMPARE(image.size(), pdf.size());
        int ink = 0;
        int apart = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool a = isDark(image.pixel(x, y));
                const bool b = isDark(pdf.pixel(x, y));
                ink += a || b;
                apart += a != b;
            }
        QCOMPARE_GT(ink, 0);
        QCOMPARE_LT(double(apart) / ink, 0.25);
    }

    void sheetListsEveryNameAndTheNumberAfterTheFirst()
    {
        const auto dm = preparedModule();
        setInventory(*dm, {"Заява-реєстраційна картка", "Копія паспорта", "Довідка", "Четвертий",
                           "П'ятий", "Шостий", "Сьомий"});
        const QString text = pdfText(pagePdf(*dm, reports().rptOther));
        QVERIFY(text.contains("Заява-реєстраційна картка № 0123456789"));
        QCOMPARE(text.count("№ 0123456789"), 2); // the sheet's title and the first name
        // The list and both copies of the inventory.
        QCOMPARE(text.count("Шостий"), 3);
        QCOMPARE(text.count("Сьомий"), 3);
    }

    // The sets with the most documents and the longest names: every document that goes into
    // the envelope is named on the sheet and in both copies of the inventory (which the post
    // office checks the envelope against), in rows that stay within the form's room.
    void everyDocumentOfTheSetIsNamed_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<int>("documents");
        const QJsonObject foreigner{{"IsUaCitizen", false}, {"Umovi", 9}, {"Translate", 3}};
        const auto with = [&foreigner](const QJsonObject &more) {
            QJsonObject record = foreigner;
            for (auto it = more.begin(); it != more.end(); ++it)
                record.insert(it.key(), it.value());
            return record;
        };
        QTest::newRow("past years, passport") << with({{"RegType", 109}, {"DocType", 1}}) << 7;
        QTest::newRow("past years, birth certificate")
            << with({{"RegType", 109}, {"DocType", 2}}) << 7;
        QTest::newRow("school, other passport document")
            << with({{"RegType", 101}, {"DocType", 3}}) << 7;
        QTest::newRow("vocational school, conditions on the first floor")
            << with({{"RegType", 102}, {"DocType", 1}, {"Umovi", 1}}) << 7;
        QTest::newRow("citizen, both translations")
            << QJsonObject{{"RegType", 109}, {"DocType", 2}, {"Umovi", 9}, {"Translate", 3}} << 6;
        QTest::newRow("no conditions, the document's translation only")
            << with({{"RegType", 107}, {"DocType", 1}, {"Umovi", 0}, {"Translate", 1}}) << 5;
    }

    void everyDocumentOfTheSetIsNamed()
    {
        QFETCH(QJsonObject, record);
        QFETCH(int, documents);
        const auto dm = preparedModule(record);
        QStringList names;
        for (int slot = 1; slot <= 7; ++slot)
            if (const QString name =
                    dm->mdOther.value(QStringLiteral("name%1").arg(slot)).toString();
                !name.isEmpty())
                names << name;
        QCOMPARE(names.size(), documents);
        const QByteArray pdf = pagePdf(*dm, reports().rptOther);
        const QString text = withoutSpaces(pdfText(pdf, TextOrder::AsDrawn));
        for (const QString &name : std::as_const(names))
            QVERIFY2(text.count(withoutSpaces(name)) == 3, qPrintable(name));
        const QImage page = pdfPageImage(pdf, kScanDpi);
        for (const double copy : {0.0, kRightCopy}) {
            const QVector<double> bounds = rowBoundaries(page, copy);
            QVERIFY2(bounds.size() >= documents + 1, qPrintable(QString::number(bounds.size())));
            QCOMPARE_LE(bounds.last(), 42.3);
        }
    }

    void sheetAndFormTexts()
    {
        const auto dm = preparedModule();
        const QString text = pdfText(pagePdf(*dm, reports().rptOther)).simplified();
        for (const char *expected :
             {"Контрольно-інформаційний лист", "Шановний абітурієнте!",
              "Ви сформували заяву-реєстраційну картку.", "Важливо!", "Згідно з оригіналом",
              "Увага!", "Про наслідки реєстрації Вас буде інформовано поштою.",
              "Телефон інформаційної підтримки", "ЛІНІЯ РОЗРІЗУ", "ф. 107", "цінного листа",
              "Виправлення не допускаються", "Залишається в абітурієнта до отримання Сертифіката"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        const QString centre = dm->mdRegCenters.value("RCShortR").toString();
        QVERIFY(!centre.isEmpty());
        QCOMPARE(text.count(centre), 2);
    }
};

QTEST_MAIN(tst_InventoryTemplate)
#include "tst_InventoryTemplate.moc"
