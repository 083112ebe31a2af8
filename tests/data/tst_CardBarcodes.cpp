/*
 * Fills a registration record through the data module, builds the selected-subject row and the
 * card's barcode variables, and checks the results. Each barcode expression is 13 digits in
 * quotes: a two-digit variable number, digits taken from the record, and an EAN-13 check digit,
 * computed by AddEan13CheckDigit where a row does not write it out. Every test calls
 * GetSelectedSubjs before GenerateBarCodes; BarCode19 carries the subject string that call builds.
 */
#include "data/Barcodes.h"
#include "data/TDM.h"
#include "tests/support/RecordFixture.h"

#include <QTest>

namespace {

// Chooses subjects as step 230 does: the working columns of mdSubjects.
void choose(TDM &dm, const QList<QPair<int, int>> &subjectsAndLanguages)
{
    // A subject missing from the table fails the check and ends this helper before the remaining
    // pairs are chosen.
    for (const auto &[subject, language] : subjectsAndLanguages) {
        QVERIFY(dm.mdSubjects.locate("SubjID", subject));
        dm.mdSubjects.edit();
        dm.mdSubjects.setValue("Checked", 1);
        dm.mdSubjects.setValue("LangID", language);
        dm.mdSubjects.post();
    }
}

} // namespace

class tst_CardBarcodes : public QObject {
    Q_OBJECT

private slots:
    void barcodes_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("school");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        // The registration number follows the 12, and the check digit of 121042467056 is 0:
        // odd-place digits sum to 22, even-place digits 16 times 3 give 48, total 70, check 0.
        QTest::newRow("registration number") << QVariantMap{{"RegNum", "1042467056"}} << ""
                                             << "BarCode12"
                                             << "'1210424670560'";
        QTest::newRow("place") << QVariantMap{{"TerPlace", "0110390901"}} << ""
                               << "BarCode13"
                               << "'1301103909016'";
        // After the 15 come the school number 00031, the birth date's day number 36526 and check
        // digit 4.
        QTest::newRow("school and birth date")
            << QVariantMap{{"RegType", 101}, {"BirthDay", QDate(2000, 1, 1)}} << "00031"
            << "BarCode15"
            << "'1500031365264'";
        // Category 102 writes 00000 where the school number would go, even with a school set.
        QTest::newRow("no school for category 102")
            << QVariantMap{{"RegType", 102}, {"BirthDay", QDate(2000, 1, 1)}} << "00031"
            << "BarCode15"
            << "'1500000365264'";
        // For 1920-01-01 the digits after the zeros are 73060: the four-digit day number is
        // followed by a 0, not preceded by one.
        QTest::newRow("four-digit day number")
            << QVariantMap{{"RegType", 102}, {"BirthDay", QDate(1920, 1, 1)}} << ""
            << "BarCode15"
            << "'1500000730604'";
        QTest::newRow("document, category, conditions, street, postal code")
            << QVariantMap{{"DocType", 1},
                           {"RegType", 101},
                           {"Umovi", 0},
                           {"StreetType", 4},
                           {"PostIndex", "98531"}}
            << ""
            << "BarCode17"
            << "'1711004985314'";
        // Only the conditions differ from the row above; the digits become 171190498531 where the
        // row above has 171100498531.
        QTest::newRow("special conditions") << QVariantMap{{"DocType", 1},
                                                           {"RegType", 101},
                                                           {"Umovi", 9},
                                                           {"StreetType", 4},
                                                           {"PostIndex", "98531"}}
                                            << ""
                                            << "BarCode17"
                                            << "'" + AddEan13CheckDigit("171190498531") + "'";
        // Only the first phone is used: 18 then 0501234567, giving check digit 0; the second
        // number is ignored.
        QTest::newRow("two phones") << QVariantMap{{"Phones", "0501234567;0672345678"}} << ""
                                    << "BarCode18"
                                    << "'1805012345670'";
        // A first phone shorter than ten digits is padded with leading zeros: 12345 becomes
        // 0000012345.
        QTest::newRow("short first phone") << QVariantMap{{"Phones", "12345;6789"}} << ""
                                           << "BarCode18"
                                           << "'" + AddEan13CheckDigit("180000012345") + "'";
        // A separator after four characters gives all zeros, while one after five, in the row
        // above, keeps the phone.
        QTest::newRow("separator too early") << QVariantMap{{"Phones", "1234;56789"}} << ""
                                             << "BarCode18"
                                             << "'" + AddEan13CheckDigit("180000000000") + "'";
        // 380501234567 is larger than any 32-bit integer and gives zeros, while 0501234567 in the
        // two-phone row fits.
        QTest::newRow("number beyond 32 bits") << QVariantMap{{"Phones", "380501234567"}} << ""
                                               << "BarCode18"
                                               << "'" + AddEan13CheckDigit("180000000000") + "'";
        QTest::newRow("no phone") << QVariantMap{} << ""
                                  << "BarCode18"
                                  << "'" + AddEan13CheckDigit("180000000000") + "'";
    }

    void barcodes()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QString, school);
        QFETCH(QString, variable);
        QFETCH(QString, value);
        TDM dm;
        dm.openAllTables();
        if (!school.isEmpty()) {
            // A null key means the school number is missing from mdSchools, which stops the test.
            record["SCID"] = dm.mdSchools.lookup("EONID", school, "EOID");
            QVERIFY(!record["SCID"].isNull());
        }
        fillRecord(dm, record);
        // The card reads the chosen establishment by its key, wherever the table stands.
        dm.mdSchools.last();
        dm.GetSelectedSubjs();
        dm.GenerateBarCodes();
        QCOMPARE(dm.RegCardVariables.expression(variable), value);
        // The text itself must be 13 characters, without the quotes the expression carries.
        QCOMPARE(dm.RegCardVariables.text(variable).size(), 13);
    }

    void subjectString()
    {
        TDM dm;
        dm.openAllTables();
        // Subjects 1, 2, 3 and 12 are chosen with languages 0, 1, 1 and 0; language 0 leaves its
        // name as asterisks, as Lang1Name shows.
        choose(dm, {{1, 0}, {2, 1}, {3, 1}, {12, 0}});
        fillRecord(dm, {{"BullLang", 1}});
        dm.GetSelectedSubjs();
        QCOMPARE(dm.mdSubjLang.value("BarCode").toString(), QString("01031158"));
        QCOMPARE(dm.mdSubjLang.value("Subj2Name").toString(), QString("Історія України"));
        QCOMPARE(dm.mdSubjLang.value("Lang2Name").toString(), QString("українська"));
        QCOMPARE(dm.mdSubjLang.value("Lang1Name").toString(), QString("*****"));
        QCOMPARE(dm.mdSubjLang.value("Subj4").toInt(), 12);
        QVERIFY(dm.mdSubjLang.isNull("Subj5"));
        dm.GenerateBarCodes();
        // BarCode19 begins with 19 followed by the subject string 01031158 checked above.
        QCOMPARE(dm.RegCardVariables.expression("BarCode19"), QString("'1901031158014'"));
    }

    void noSubjectChosen()
    {
        TDM dm;
        dm.openAllTables();
        dm.GetSelectedSubjs();
        // With nothing chosen, the table still holds one row of zeros and asterisks rather than
        // none.
        QCOMPARE(dm.mdSubjLang.recordCount(), 1);
        QCOMPARE(dm.mdSubjLang.value("BarCode").toString(), QString("00000000"));
        for (int slot = 1; slot <= 4; ++slot) {
            QCOMPARE(dm.mdSubjLang.value(QString("Subj%1").arg(slot)).toInt(), 0);
            QCOMPARE(dm.mdSubjLang.value(QString("Subj%1Name").arg(slot)).toString(),
                     QString("*****"));
            QCOMPARE(dm.mdSubjLang.value(QString("Lang%1Name").arg(slot)).toString(),
                     QString("*****"));
        }
    }

    void atMostFourSubjectsAreLaidOut()
    {
        TDM dm;
        dm.openAllTables();
        // Five subjects are chosen: the fourth slot holds 5, and subject 6 is left out.
        choose(dm, {{1, 0}, {2, 2}, {3, 1}, {5, 1}, {6, 1}});
        dm.GetSelectedSubjs();
        QCOMPARE(dm.mdSubjLang.value("Subj4").toInt(), 5);
        QCOMPARE(dm.mdSubjLang.value("BarCode").toString(), QString("01041127"));
        dm.GetSelectedSubjs(); // rebuilt from scratch, not appended to
        QCOMPARE(dm.mdSubjLang.value("BarCode").toString(), QString("01041127"));
    }

    void nonDigitContentReachesTheCaller()
    {
        TDM dm;
        dm.openAllTables();
        fillRecord(dm, {{"Phones", "-12345"}});
        dm.GetSelectedSubjs();
        // A minus sign in the phone makes GenerateBarCodes throw EConvertError to the caller
        // rather than write zeros.
        QVERIFY_THROWS_EXCEPTION(EConvertError, dm.GenerateBarCodes());
        // Variables built before the phone barcode, such as BarCode17, are already set when the
        // exception is thrown.
        QVERIFY(dm.RegCardVariables.contains("BarCode17")); // those before it are set
    }
};

QTEST_GUILESS_MAIN(tst_CardBarcodes)
#include "tst_CardBarcodes.moc"
