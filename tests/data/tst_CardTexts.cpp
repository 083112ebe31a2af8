/*
 * Checks the texts that TDM composes from the student record: the full postal address and its
 * place hash, the establishment description chosen by registration category, the year variable,
 * and the numbered inventory of enclosed documents. Most tests build a TDM, open its tables, write
 * a record's inputs through fillRecord, call one composing method and read the resulting field
 * back. The data-driven slots pair each input with the exact expected text, so spacing,
 * capitalisation and punctuation are all part of what is checked.
 */
#include "data/Barcodes.h"
#include "data/TDM.h"
#include "tests/support/RecordFixture.h"

#include <QTest>

class tst_CardTexts : public QObject {
    Q_OBJECT

private slots:
    void fullAddress_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("address");
        // Every expected address ends with this place text and postal code, so each row spells out
        // only what comes before it.
        const QString izobilne = "с.Ізобільне, м.Алушта, Автономна Республіка Крим, 98531";
        const QVariantMap place{{"TerPlace", "0110390901"}, {"PostIndex", "98531"}};
        // Merges a row's own fields over the shared place and postal code; QVariantMap::insert
        // overwrites keys already present, so a row could replace either of them.
        const auto with = [&place](const QVariantMap &more) {
            QVariantMap all = place;
            all.insert(more);
            return all;
        };
        QTest::newRow("street and house")
            << with({{"StreetType", 1}, {"StreetName", "поштовий"}, {"HouseNum", "10"}})
            << "вул. Поштовий, буд.10, " + izobilne;
        // StreetType 0 drops the street name entirely, even when one is given, so the expected
        // text starts at the house.
        QTest::newRow("no street, house and flat") << with({{"StreetType", 0},
                                                            {"StreetName", "ігнорується"},
                                                            {"HouseNum", "5"},
                                                            {"FlatNum", "12"}})
                                                   << "буд.5, кв.12, " + izobilne;
        // The short form of street type 2 carries its own trailing space, which gives the double
        // space before the capitalised name.
        QTest::newRow("short form with its trailing space")
            << with({{"StreetType", 2}, {"StreetName", "шевченка"}})
            << "бульвар  Шевченка, " + izobilne;
        QTest::newRow("nothing but the place") << with({{"StreetType", 0}}) << izobilne;
        // A house number made of blanks counts as absent and the flat number is trimmed, so only
        // the flat part appears before the place.
        QTest::newRow("house of spaces only")
            << with({{"StreetType", 0}, {"HouseNum", "   "}, {"FlatNum", " 7 "}})
            << "кв.7, " + izobilne;
        QTest::newRow("street name trimmed")
            << with({{"StreetType", 4}, {"StreetName", "  тихий "}}) << "пров. Тихий, " + izobilne;
        // Without a PostIndex the whole address comes out empty, not just the code part.
        QTest::newRow("no postal code") << QVariantMap{{"TerPlace", "0110390901"}} << "";
    }

    void fullAddress()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QString, address);
        TDM dm;
        // openAllTables loads the reference tables the address is assembled from, such as the
        // territorial unit and street types.
        dm.openAllTables();
        fillRecord(dm, record);
        dm.GetFullAddress();
        QCOMPARE(dm.mdStudent.value("FullAddress").toString(), address);
    }

    void placeHashIsTakenOfTheSingleByteText()
    {
        TDM dm;
        dm.openAllTables();
        fillRecord(dm, {{"StreetType", 0},
                        {"HouseNum", "10"},
                        {"FlatNum", "5"},
                        {"TerPlace", "0110390901"},
                        {"PostIndex", "98531"}});
        dm.GetFullAddress();
        // ASCII only: the hash of "105", folded and rotated as every ASCII text is.
        QCOMPARE(dm.mdStudent.value("PlaceHash").toString(),
                 QString::number(TextHash("105")).rightJustified(10, '0'));

        // The second fill overlays street type and name on the record from the first; the expected
        // hash input is the street name in the byte form given below followed by "105", the house
        // and flat digits.
        fillRecord(dm, {{"StreetType", 1}, {"StreetName", "Поштовий"}});
        dm.GetFullAddress();
        const QString hash = dm.mdStudent.value("PlaceHash").toString();
        // The hash is zero-padded to ten digits, so its width is fixed even when the number is
        // short.
        QCOMPARE(hash.size(), 10);
        QCOMPARE(hash, QString::number(TextHash(QByteArray("\xcf\xee\xf8\xf2\xee\xe2\xe8\xe9"
                                                           "105")))
                           .rightJustified(10, '0'));
    }

    void fullSchool_data()
    {
        QTest::addColumn<int>("regType");
        QTest::addColumn<QString>("info");
        // Category 101 yields the chosen establishment's full info, name and location joined by a
        // carriage return; the other categories yield fixed sentences that do not depend on the
        // school.
        QTest::newRow("101") << 101
                             << "Ізобільненська загальноосвітня школа І-ІІІ ступенів Алуштинської "
                                "міської ради Автономної Республіки Крим\rРозташування закладу: "
                                "с.Ізобільне, м.Алушта, Автономна Республіка Крим";
        QTest::newRow("102") << 102
                             << "Закінчую професійно-технічний навчальний заклад у 2014 році.";
        QTest::newRow("103")
            << 103 << "Закінчую вищий навчальний заклад I-II рівнів акредитації у 2014 році.";
        QTest::newRow("107") << 107 << "Закінчую закордонний навчальний заклад у 2014 році";
        QTest::newRow("109") << 109 << "Повну загальну середню освіту здобув раніше";
        // A category with no text of its own leaves the previous FullSchoolInfo unchanged.
        QTest::newRow("unknown keeps the old text") << 999 << "старий текст";
    }

    void fullSchool()
    {
        QFETCH(int, regType);
        QFETCH(QString, info);
        TDM dm;
        dm.openAllTables();
        // Fetches the key EOID of the shipped school whose EONID is 00031; the test needs that row
        // to exist.
        const QVariant school = dm.mdSchools.lookup("EONID", "00031", "EOID");
        QVERIFY(!school.isNull());
        // The old FullSchoolInfo text is set first so the unknown category can show that it
        // survives.
        fillRecord(dm,
                   {{"RegType", regType}, {"SCID", school}, {"FullSchoolInfo", "старий текст"}});
        // The card reads the chosen establishment by its key, wherever the table stands.
        dm.mdSchools.last();
        dm.GetFullSchool();
        QCOMPARE(dm.mdStudent.value("FullSchoolInfo").toString(), info);
    }

    void yearVariable()
    {
        TDM dm;
        dm.InitilizeParams();
        // The variable's expression form is the quoted literal, while its text form is the bare
        // year.
        QCOMPARE(dm.RegCardVariables.expression("Year"), QString("'2014'"));
        QCOMPARE(dm.RegCardVariables.text("Year"), QString("2014"));
    }

    void inventory_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<bool>("citizen");
        QTest::addColumn<QStringList>("lines");
        // Only the first three lines are filled here: application card, identity copy and
        // education copy.
        QTest::newRow("category 109, passport, citizen")
            << QVariantMap{{"RegType", 109}, {"DocType", 1}, {"Umovi", 0}, {"Translate", 0}} << true
            << QStringList{"Заява-реєстраційна картка", "Копія паспорта", "Копія атестата"};
        QTest::newRow("everything enclosed")
            << QVariantMap{{"RegType", 101}, {"DocType", 1}, {"Umovi", 9}, {"Translate", 3}}
            << false
            << QStringList{
                   "Заява-реєстраційна картка",
                   "Копія паспорта",
                   "Довідка з навчального закладу",
                   "Висновок закладу охорони здоров'я",
                   "Переклад паспорта державною мовою, засвідчений в установленому "
                   "законодавством порядку",
                   "Переклад документа про отримання повної загальної середньої освіти державною "
                   "мовою, засвідчений в установленому законодавством порядку",
                   "Копія документа, що підтверджує законність перебування в Україні"};
        QTest::newRow("prison, birth certificate, education translation")
            << QVariantMap{{"RegType", 104}, {"DocType", 2}, {"Umovi", 0}, {"Translate", 2}} << true
            << QStringList{"Заява-реєстраційна картка", "Копія свідоцтва про народження",
                           "Довідка з пенітенціарної установи",
                           "Переклад документа про отримання повної загальної середньої освіти "
                           "державною мовою, засвідчений в установленому законодавством порядку"};
        // An unknown category still produces a third line, but with an empty name.
        QTest::newRow("unknown category keeps line 3 unnamed")
            << QVariantMap{{"RegType", 999}, {"DocType", 3}} << true
            << QStringList{"Заява-реєстраційна картка", "Копія паспортного документа", ""};
    }

    void inventory()
    {
        QFETCH(QVariantMap, record);
        QFETCH(bool, citizen);
        QFETCH(QStringList, lines);
        TDM dm;
        dm.openAllTables();
        fillRecord(dm, record);
        dm.IsUaCitizen = citizen;
        dm.GetOpys();
        // Calling twice and then expecting a single row shows the table is cleared before each
        // build.
        dm.GetOpys(); // rebuilt each time, never appended to
        QCOMPARE(dm.mdOther.recordCount(), 1);
        // The inventory holds up to seven numbered pairs n1..n7 and name1..name7; lines past the
        // expected list must stay null, not empty.
        for (int line = 1; line <= 7; ++line) {
            const QVariant number = dm.mdOther.value(QString("n%1").arg(line));
            const QVariant name = dm.mdOther.value(QString("name%1").arg(line));
            if (line <= lines.size()) {
                QCOMPARE(number.toString(), QString::number(line));
                QCOMPARE(name.toString(), lines[line - 1]);
            } else {
                QVERIFY2(number.isNull() && name.isNull(), qPrintable(QString::number(line)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_CardTexts)
#include "tst_CardTexts.moc"
