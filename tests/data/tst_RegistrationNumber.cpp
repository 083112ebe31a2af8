/*
 * Checks how registration numbers are derived: TextHash of a text's bytes, EAN-13 check digits
 * appended by AddEan13CheckDigit, and TDM::GetRegNum, which writes a fresh key and number into the
 * student record. The hash rows fix exact values for case folding and for byte sequences that are
 * or are not valid UTF-8, and the GetRegNum tests show that the record must be in edit state for
 * anything but the flag to change.
 */
#include "data/Barcodes.h"
#include "data/TDM.h"

#include <QRegularExpression>
#include <QTest>

class tst_RegistrationNumber : public QObject {
    Q_OBJECT

private slots:
    void textHash_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint32>("hash");
        QTest::newRow("abc") << QByteArray("abc") << quint32(3212384);
        // Letters are case-folded before hashing, so ABC and abc give the same value.
        QTest::newRow("ABC folds to abc") << QByteArray("ABC") << quint32(3212384);
        QTest::newRow("empty") << QByteArray() << quint32(0);
        QTest::newRow("all-zero GUID")
            << QByteArray("{00000000-0000-0000-0000-000000000000}") << quint32(1042467056);
        QTest::newRow("UTF-8 text, upper-cased, no final rotation")
            << QByteArray("Київ") << quint32(35513586);
        // These two bytes are not valid UTF-8, so each is replaced on its own before hashing.
        QTest::newRow("single-byte Cyrillic: each byte replaced")
            << QByteArray("\xcf\xee") << quint32(2031709);
        // A valid two-byte sequence is taken as one character, not as two single bytes.
        QTest::newRow("single-byte pair that happens to be valid UTF-8")
            << QByteArray("\xc4\xb3") << quint32(306);
        // The leading pair is an overlong start, so both bytes are replaced and the digit after
        // them is hashed as plain ASCII.
        QTest::newRow("overlong sequence: each byte replaced, then ASCII") << QByteArray("\xe0\x80"
                                                                                         "1")
                                                                           << quint32(65014673);
    }

    void textHash()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint32, hash);
        QCOMPARE(TextHash(bytes), hash);
    }

    void checkDigit_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("ean");
        QTest::newRow("registration number") << "121042467056"
                                             << "1210424670560";
        // Input is padded with zeros on the right or cut to twelve digits before the check digit:
        // 150000073060 weighs 1+15+21+3+6 = 46 with weights 1 and 3 alternating, giving check
        // digit 4.
        QTest::newRow("short input padded") << "15000007306"
                                            << "1500000730604";
        QTest::newRow("long input cut") << "13011039090199"
                                        << "1301103909016";
    }

    void checkDigit()
    {
        QFETCH(QString, digits);
        QFETCH(QString, ean);
        QCOMPARE(AddEan13CheckDigit(digits), ean);
    }

    void checkDigitRejectsANonDigit()
    {
        // A non-digit raises EConvertError instead of producing a code.
        QVERIFY_THROWS_EXCEPTION(EConvertError, AddEan13CheckDigit("12x"));
    }

    void getRegNumRenewsKeyAndNumber()
    {
        TDM dm;
        dm.createRegistrationRecord();
        dm.GetRegNum();
        // CardInProgress is set as soon as a number is issued.
        QVERIFY(dm.CardInProgress);
        const QString first = dm.mdStudent.value("STID").toString();
        // STID must be a braced upper-case GUID.
        QVERIFY(QRegularExpression("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$")
                    .match(first)
                    .hasMatch());
        const QString regNum = dm.mdStudent.value("RegNum").toString();
        // RegNum is the hash of the key's text, zero-padded to ten digits.
        QCOMPARE(regNum, QString::number(TextHash(first.toLatin1())).rightJustified(10, '0'));
        dm.GetRegNum();
        QVERIFY(dm.mdStudent.value("STID").toString() != first);
    }

    void getRegNumOutsideEditOnlySetsTheFlag()
    {
        TDM dm;
        dm.createRegistrationRecord();
        // Posting leaves edit state, after which GetRegNum only sets CardInProgress and leaves
        // RegNum null.
        dm.mdStudent.post();
        dm.GetRegNum();
        QVERIFY(dm.CardInProgress);
        QVERIFY(dm.mdStudent.isNull("RegNum"));
    }
};

QTEST_GUILESS_MAIN(tst_RegistrationNumber)
#include "tst_RegistrationNumber.moc"
