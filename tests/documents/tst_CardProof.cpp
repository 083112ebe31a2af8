#include "documents/CardProof.h"
#include "documents/ElementPainter.h"
#include "documents/Reports.h"
#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"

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
        // The conclusion's number as wide as its box takes: the step refuses a wider one.
        QString widestNumber;
        while (cardBoxHolds(QStringLiteral("ConclusionNum"), widestNumber + QChar(0x0428)))
            widestNumber += QChar(0x0428);
        QTest::newRow("the widest letters the fields take")
            << QJsonObject{{"StreetType", 8},
                           {"StreetName", QString("Ш").repeated(50)},
                           {"HouseNum", QString("Ш").repeated(20)},
                           {"FlatNum", QString("Ш").repeated(10)},
                           {"ConclusionNum", widestNumber},
                           {"Phones", "0671234567;0441234567;0501"}};
    }

    void cardsTheStepsMakePass()
    {
        QFETCH(QJsonObject, changes);
        const auto dm = preparedModule(changes);
        const CardProof result = proof(*dm);
        QVERIFY2(result.passed(),
                 qPrintable(result.intoFoot.join(' ') + " / " + result.unreadable.join(' ') + " / "
                            + result.clipped.join(' ')));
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
                 qPrintable(result.intoFoot.join(' ') + " / " + result.unreadable.join(' ') + " / "
                            + result.clipped.join(' ')));
    }

    // A street of fifty letters without a space wraps inside the address's box, the word broken
    // where the box ends, instead of running past the paper's edge.
    void aWordWiderThanTheAddressBreaksInsideIt()
    {
        const auto dm = preparedModule({{"StreetName", QString("Ш").repeated(50)}});
        QVERIFY(proof(*dm).passed());
        const QImage page = pageImage(*dm, reports().rptRegCard);
        const QRectF address = ElementPainter::innerRect(
            reports().rptRegCard.layout().element(QStringLiteral("FullAddress"))->rect);
        // The box's right edge on the paper (the card's margins are 5 mm and 4 mm).
        const double right = 5.0 + address.right();
        const QRectF beyond(right + 0.3, 4.0 + address.top(), 210.0 - right - 0.3, 30.0);
        QVERIFY(DocumentProbe::inkBands(page, beyond).isEmpty());
    }

    // Forced past what the steps let through (the record and the tables written directly): the
    // card is refused, and the candidate is sent to the field and step that made it fail.
    void refusalNamesTheTrueCause_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("element"); // what the proof reports
        QTest::addColumn<QString>("field");   // what the message names
        QTest::addColumn<QString>("step");
        QTest::newRow("the address into the foot") << "address"
                                                   << "FullAddress"
                                                   << "Скоротіть адресу"
                                                   << "Адресна та інша інформація";
        QTest::newRow("the establishment's name into the foot") << "school"
                                                                << "FullSchoolInfo"
                                                                << "Скоротіть навчальний заклад"
                                                                << "Основні реєстраційні дані";
        QTest::newRow("a conclusion number its box cuts off") << "conclusion"
                                                              << "ConclusionNum"
                                                              << "номер висновку"
                                                              << "Адресна та інша інформація";
        QTest::newRow("a telephone symbol that does not read") << "phone symbol"
                                                               << "BarCode18"
                                                               << "Перевірте номери телефону"
                                                               << "Основні реєстраційні дані";
        QTest::newRow("a subjects symbol that reads as another value")
            << "subjects symbol"
            << "BarCode19"
            << "Перевірте предмети та мови"
            << "Вибір предметів";
    }

    void refusalNamesTheTrueCause()
    {
        QFETCH(QString, fault);
        QFETCH(QString, element);
        QFETCH(QString, field);
        QFETCH(QString, step);
        std::unique_ptr<TDM> dm;
        if (fault == "address") {
            dm = preparedModule({{"StreetType", 8},
                                 {"StreetName", QString("Ш\n").repeated(25)},
                                 {"HouseNum", QString("4\n").repeated(10)}});
        } else if (fault == "school") {
            dm = preparedModule();
            QVERIFY(dm->mdSchools.locate("EOID", dm->mdStudent.value("SCID")));
            dm->mdSchools.edit();
            dm->mdSchools.setValue("EOName", QString("Довга назва закладу\n").repeated(14));
            dm->mdSchools.post();
            dm->PrepareRegCard();
        } else if (fault == "conclusion") {
            dm = preparedModule({{"ConclusionNum", "1234/ВЛК-2014 від 10.02"}});
        } else if (fault == "phone symbol") {
            dm = preparedModule();
            // A value no symbol can carry: nothing is printed where BarCode18 stands.
            dm->RegCardVariables.set("BarCode18", "'18067'");
        } else if (fault == "subjects symbol") {
            dm = preparedModule();
            // Twelve digits: the symbol gets its check digit and reads cleanly as thirteen.
            dm->RegCardVariables.set("BarCode19",
                                     quoted(dm->RegCardVariables.text("BarCode19").left(12)));
        }
        const CardProof result = proof(*dm);
        QVERIFY(!result.passed());
        const QStringList reported =
            result.intoFoot.isEmpty() ? result.unreadable + result.clipped : result.grown;
        QCOMPARE(reported, QStringList{element});
        const QString message = result.message();
        QVERIFY2(message.contains(field) && message.contains("«" + step + "»"),
                 qPrintable(message));
    }
};

QTEST_MAIN(tst_CardProof)
#include "tst_CardProof.moc"
