/*
 * Builds a registration card from the longest establishment and the longest place in the reference
 * tables, then renders the card report to a PDF. The longest establishment's row is located first,
 * so that its prison flag can choose the registration type. The test then checks three things.
 * Each line of the derived address and establishment text must appear in the PDF's text. Ink
 * between the section 5 rule and the foot must end above the foot. Each barcode variable's value
 * must be among the EAN-13 symbols decoded from the page image.
 */
#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"

#include <QTest>

using namespace DocumentProbe;

namespace {

// kTop and kLeft are added to template positions to give page positions; kFootTop is the
// template's foot top (248.9, the value the template test expects of the card) moved by kTop.
constexpr double kTop = 4.0;
constexpr double kLeft = 5.0;
constexpr double kFootTop = kTop + 248.9;
constexpr double kSection5Rule = kTop + 226.8;

} // namespace

// The card of the longest establishment and the longest place of the full reference tables,
// with a street, house and flat as long as the steps take and the special conditions shown.
class tst_RegCardWorstCase : public QObject {
    Q_OBJECT

private slots:
    void bodyStaysClearOfTheFoot()
    {
        auto dm = preparedModule();
        // The row is located before the record is applied, so IsPrison below is read from this
        // establishment's own row.
        const QVariant establishment = longestRow(dm->mdSchools, "FullInfo", "EOID");
        dm->mdSchools.locate("EOID", establishment);
        // A prison establishment gets registration type 104, and any other gets 101.
        const bool prison = dm->mdSchools.value("IsPrison").toInt() != 0;
        applyRecord(*dm, {{"SCID", establishment.toString()},
                          {"RegType", prison ? 104 : 101},
                          {"TerPlace", longestRow(dm->mdKOATUU, "TerAddress", "TerID").toString()},
                          {"StreetType", 8},
                          {"StreetName", "Героїв Сталінграду та захисників Батьківщини імені"},
                          {"HouseNum", "124-А, корпус 3, с.2"},
                          {"FlatNum", "112, кім.4"},
                          {"Umovi", 9}});
        // These are read back after applyRecord, so they hold the texts the module derived from
        // the fields set above, not the raw inputs.
        const QString address = dm->mdStudent.value("FullAddress").toString();
        const QString school = dm->mdStudent.value("FullSchoolInfo").toString();
        qInfo("address %lld characters, establishment %lld", qint64(address.size()),
              qint64(school.size()));

        const QByteArray pdf = pagePdf(*dm, reports().rptRegCard);
        const QString text = pdfText(pdf).simplified();
        // Each text is split at carriage returns and each part is looked for on its own, because
        // the parts may stand on separate lines and the PDF text would not hold the whole string
        // in one run.
        for (const QString &whole : {address, school})
            for (const QString &part : whole.split(QLatin1Char('\r')))
                QVERIFY2(text.contains(part.simplified()), qPrintable(part));

        const QImage page = pdfPageImage(pdf, kScanDpi);
        // The band starts 0.5 below the section 5 rule, so the rule's own ink is not counted, and
        // ends at the foot's top; it is 160 wide from kLeft.
        const auto ink = inkBands(
            page, QRectF(kLeft, kSection5Rule + 0.5, 160.0, kFootTop - kSection5Rule - 0.5));
        QVERIFY(!ink.isEmpty());
        // The lowest band of ink must end at least 0.5 above the foot's top.
        QCOMPARE_LT(ink.last().second, kFootTop - 0.5);

        const QStringList decoded = decodeEan13(page);
        // Each of the card's barcode variables must decode from the rendered page, not merely be
        // set.
        for (const char *name : {"BarCode13", "BarCode15", "BarCode17", "BarCode18", "BarCode19"}) {
            const QString value = dm->RegCardVariables.text(QString::fromLatin1(name));
            QVERIFY2(decoded.contains(value), name);
        }
    }
};

QTEST_MAIN(tst_RegCardWorstCase)
#include "tst_RegCardWorstCase.moc"
