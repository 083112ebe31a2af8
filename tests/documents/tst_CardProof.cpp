#include "documents/CardProof.h"
#include "documents/Reports.h"
#include "tests/support/CardFixture.h"

#include <QJsonObject>
#include <QTest>

namespace {

CardProof proof(const TDM &dm)
{
    return proveCard(reports().rptRegCard, reportSources(dm, reports().rptRegCard));
}

} // namespace

// The card proves itself as the regional centre's scanner will read it: every card the steps
// can make passes, a card past its layout is refused with a message that says what to shorten.
class tst_CardProof : public QObject {
    Q_OBJECT

private slots:
    void cardsTheStepsMakePass_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::newRow("the sample candidate") << QJsonObject{};
        for (const int category : {101, 102, 103, 107, 109})
            QTest::addRow("category %d", category) << QJsonObject{{"RegType", category}};
        QTest::newRow("the widest letters the fields take")
            << QJsonObject{{"StreetType", 8},
                           {"StreetName", QString("Ш").repeated(50)},
                           {"HouseNum", QString("Ш").repeated(20)},
                           {"FlatNum", QString("Ш").repeated(10)},
                           {"ConclusionNum", QString("Ш").repeated(50)},
                           {"Phones", "0671234567;0441234567;0501"}};
    }

    void cardsTheStepsMakePass()
    {
        QFETCH(QJsonObject, changes);
        const auto dm = preparedModule(changes);
        const CardProof result = proof(*dm);
        QVERIFY2(result.passed(),
                 qPrintable(result.intoFoot.join(' ') + " / " + result.unreadable.join(' ')));
    }

    // The longest place and establishment of the embedded tables, with the longest address the
    // fields take, for the general and the penal-institution category.
    void worstRealRecordsPass_data()
    {
        QTest::addColumn<bool>("prison");
        QTest::newRow("establishment") << false;
        QTest::newRow("penal institution") << true;
    }

    void worstRealRecordsPass()
    {
        QFETCH(bool, prison);
        auto dm = preparedModule();
        // Every establishment of the registry, whatever the list's filter shows.
        const MemTable &schools = dm->mdSchools;
        const int eoid = schools.requireField("EOID");
        const int isPrison = schools.requireField("IsPrison");
        QString school;
        int longest = -1;
        for (int row = 0; row < schools.rawRowCount(); ++row) {
            const QVariant key = schools.rawValue(row, eoid);
            const int length = schools.lookupAnyRow("EOID", key, "FullInfo").toString().size();
            if ((schools.rawValue(row, isPrison).toInt() != 0) == prison && length > longest) {
                longest = length;
                school = key.toString();
            }
        }
        QVERIFY(!school.isEmpty());
        applyRecord(*dm, {{"SCID", school},
                          {"RegType", prison ? 104 : 101},
                          {"TerPlace", longestRow(dm->mdKOATUU, "TerAddress", "TerID").toString()},
                          {"StreetType", 8},
                          {"StreetName", QString("Ш").repeated(50)},
                          {"HouseNum", QString("Ш").repeated(20)},
                          {"FlatNum", QString("Ш").repeated(10)}});
        const CardProof result = proof(*dm);
        QVERIFY2(result.passed(),
                 qPrintable(result.intoFoot.join(' ') + " / " + result.unreadable.join(' ')));
    }

    // Forced past what the steps let through: the record written directly.
    void addressIntoTheFootIsRefused()
    {
        const auto dm = preparedModule({{"StreetType", 8},
                                        {"StreetName", QString("Ш\n").repeated(25)},
                                        {"HouseNum", QString("4\n").repeated(10)}});
        const CardProof result = proof(*dm);
        QVERIFY(!result.passed());
        QVERIFY(!result.intoFoot.isEmpty());
        QVERIFY(result.message().contains("Скоротіть адресу"));
    }

    void unreadableSymbolIsNamed()
    {
        const auto dm = preparedModule();
        // A value no symbol can carry: nothing is printed where BarCode18 stands.
        dm->RegCardVariables.set("BarCode18", "'18067'");
        const CardProof result = proof(*dm);
        QCOMPARE(result.unreadable, QStringList{"BarCode18"});
        QVERIFY(result.intoFoot.isEmpty());
        QVERIFY(result.message().contains("контактного телефону"));
    }
};

QTEST_MAIN(tst_CardProof)
#include "tst_CardProof.moc"
