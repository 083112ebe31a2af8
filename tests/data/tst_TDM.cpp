/*
 * Checks the state of a fresh TDM and the contents of its built-in reference tables. Creating a
 * TDM forces the short date format and opens no table, and createRegistrationRecord leaves the
 * student record as one null row in edit state. Tables are found by name among the TDM's MemTable
 * children, opened one at a time, and probed for row counts, single values, name endings, step
 * texts and the closure of the territorial tree.
 */
#include "data/TDM.h"

#include "platform/DateFormat.h"

#include <QTest>

namespace {

// Finds a table by its name() among all MemTable children of the TDM and returns null when none
// matches, which the tests check before use.
MemTable *tableNamed(TDM &dm, const QString &name)
{
    for (MemTable *candidate : dm.findChildren<MemTable *>())
        if (candidate->name() == name)
            return candidate;
    return nullptr;
}

} // namespace

class tst_TDM : public QObject {
    Q_OBJECT

private slots:
    void creationSetsDateFormatAndOpensNothing()
    {
        // Setting a different format first shows that the constructor overwrites it.
        DateFormat::setShortDateFormat("yyyy-MM-dd");
        TDM dm;
        QCOMPARE(DateFormat::shortDateFormat(), QString("dd.MM.yyyy"));
        for (MemTable *table : dm.smallReferenceTables())
            QVERIFY2(!table->isActive(), qPrintable(table->name()));
        QVERIFY(!dm.mdStudent.isActive());
    }

    void registrationRecordIsOneNullRowInEditState()
    {
        TDM dm;
        dm.createRegistrationRecord();
        dm.mdStudent.edit();
        dm.mdStudent.setValue("RegNum", "1234567890");
        // Starting over while a value is set in edit leaves one null row, not two rows or the
        // earlier value.
        dm.createRegistrationRecord(); // a second start-over leaves no trace of the first
        QCOMPARE(dm.mdStudent.recordCount(), 1);
        QCOMPARE(dm.mdStudent.state(), MemTable::State::Edit);
        // The record has 27 fields, and each must be null.
        QCOMPARE(dm.mdStudent.fields().size(), 27);
        for (const FieldDef &field : dm.mdStudent.fields())
            QVERIFY2(dm.mdStudent.isNull(field.name), qPrintable(field.name));
    }

    void tableRowCounts_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        QTest::newRow("mdProcess") << "mdProcess" << 14;
        QTest::newRow("mdRegions") << "mdRegions" << 27;
        QTest::newRow("mdDocTypes") << "mdDocTypes" << 3;
        QTest::newRow("mdStreetTypes") << "mdStreetTypes" << 14;
        QTest::newRow("mdRegTypes") << "mdRegTypes" << 6;
        QTest::newRow("mdSubjects") << "mdSubjects" << 14;
        QTest::newRow("mdLangs") << "mdLangs" << 7;
        QTest::newRow("mdLangsLitW") << "mdLangsLitW" << 2;
        QTest::newRow("mdStudyLangs") << "mdStudyLangs" << 7;
        QTest::newRow("mdSubjLangTrans") << "mdSubjLangTrans" << 65;
        QTest::newRow("mdUmovi") << "mdUmovi" << 4;
        QTest::newRow("mdRegCenters") << "mdRegCenters" << 9;
        QTest::newRow("mdEOTypes") << "mdEOTypes" << 15;
        QTest::newRow("mdKADOState") << "mdKADOState" << 1;
    }

    void tableRowCounts()
    {
        QFETCH(QString, table);
        QFETCH(int, rows);
        TDM dm;
        MemTable *found = tableNamed(dm, table);
        QVERIFY(found);
        found->open();
        QCOMPARE(found->recordCount(), rows);
    }

    void smallTablesHoldTheirTellingValues_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("keyValue");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        // Trailing spaces in street short forms are kept in the data, since the address text
        // relies on them for spacing.
        QTest::newRow("street 2 keeps its trailing space")
            << "mdStreetTypes"
            << "StTypeID" << QVariant(2) << "StTypeShort" << QVariant("бульвар ");
        QTest::newRow("street 8 keeps its trailing space")
            << "mdStreetTypes"
            << "StTypeID" << QVariant(8) << "StTypeShort" << QVariant("мікрорайон ");
        QTest::newRow("street 10 has none")
            << "mdStreetTypes"
            << "StTypeID" << QVariant(10) << "StTypeShort" << QVariant("дільниця");
        QTest::newRow("no street has an empty short form")
            << "mdStreetTypes"
            << "StTypeID" << QVariant(0) << "StTypeShort" << QVariant("");
        // Double spaces inside descriptions are kept as stored.
        QTest::newRow("umovi 9 has two spaces")
            << "mdUmovi"
            << "UMID" << QVariant(9) << "Desc"
            << QVariant("Потребую  особливих (специфічних) умов");
        QTest::newRow("study language 1 is no translation")
            << "mdStudyLangs"
            << "LangID" << QVariant(1) << "LangName" << QVariant("<<перекладу не потребую>>");
        // SLID is a text key, so lookups use strings such as "09" with the leading zero.
        QTest::newRow("SLID of subject 17 language 2")
            << "mdSubjLangTrans"
            << "SLID" << QVariant("65") << "SubjID" << QVariant(17);
        QTest::newRow("SLID 58 is subject 12")
            << "mdSubjLangTrans"
            << "SLID" << QVariant("58") << "SubjID" << QVariant(12);
        QTest::newRow("SLID 09 is subject 2 language 7")
            << "mdSubjLangTrans"
            << "SLID" << QVariant("09") << "LangID" << QVariant(7);
        QTest::newRow("category 104 is for prisons")
            << "mdRegTypes"
            << "RegTypeID" << QVariant(104) << "IsPrison" << QVariant(1);
        QTest::newRow("category 103 short name has Latin numerals")
            << "mdRegTypes"
            << "RegTypeID" << QVariant(103) << "RegTypeShort"
            << QVariant("Випускник цього року (навч. заклад I-II р. акр.)");
        QTest::newRow("Sevastopol belongs to centre 9")
            << "mdRegions"
            << "RegID" << QVariant("85") << "RCID" << QVariant(9);
        QTest::newRow("step 115 icon") << "mdProcess"
                                       << "PageTag" << QVariant(115) << "ImageIdx" << QVariant(13);
        QTest::newRow("prison type short name")
            << "mdEOTypes"
            << "EOTypeID" << QVariant(35) << "EOTypeShort" << QVariant("турма");
    }

    void smallTablesHoldTheirTellingValues()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QVariant, keyValue);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        TDM dm;
        MemTable *t = tableNamed(dm, table);
        QVERIFY(t);
        t->open();
        QCOMPARE(t->lookup(key, keyValue, field), expected);
    }

    // The documents address a centre by one of these forms ("Директорові … центру КАДО", the
    // inventory's recipient, the sheet's address), so each names the campaign last.
    void regionalCentreNamesEndWithTheCampaign_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("full name") << "RCName";
        QTest::newRow("full name, genitive") << "RCNameR";
        QTest::newRow("short name") << "RCShort";
        QTest::newRow("short name, genitive") << "RCShortR";
    }

    void regionalCentreNamesEndWithTheCampaign()
    {
        QFETCH(QString, field);
        TDM dm;
        MemTable &centres = dm.mdRegCenters;
        centres.open();
        QVERIFY(centres.recordCount() > 0);
        // Every centre's name in the chosen form must end with КАДО; the failure message names the
        // centre's id and text.
        for (centres.first(); !centres.eof(); centres.next()) {
            const QString name = centres.value(field).toString();
            const QString row =
                QString("centre %1: \"%2\"").arg(centres.value("RCID").toString(), name);
            QVERIFY2(name.endsWith(QString("КАДО")), qPrintable(row));
        }
    }

    void stepTextsAreLoaded()
    {
        TDM dm;
        dm.mdProcess.open();
        // Step 310's text holds each listed placeholder exactly once.
        QVERIFY(dm.mdProcess.locate("PageTag", 310));
        const QString sheet = QString::fromUtf8(dm.mdProcess.value("RTF").toByteArray());
        for (const char *placeholder : {"@@RegNum", "@@RCNameR", "@@PlaceAddress", "@@TerAddress",
                                        "@@PostIndex", "@@name1", "@@name6"})
            QCOMPARE(sheet.count(placeholder), 1);
        QVERIFY(dm.mdProcess.locate("PageTag", 150));
        // Step 150 has no text at all.
        QVERIFY(dm.mdProcess.value("RTF").toByteArray().isEmpty());
        QVERIFY(dm.mdProcess.locate("PageTag", 115));
        const QByteArray regulations = dm.mdProcess.value("RTF").toByteArray();
        // No step's text is longer than step 115's, and mdKADOState's single row carries that same
        // text under page tag 999.
        for (dm.mdProcess.first(); !dm.mdProcess.eof(); dm.mdProcess.next())
            QVERIFY(dm.mdProcess.value("RTF").toByteArray().size() <= regulations.size());
        dm.mdKADOState.open();
        QCOMPARE(dm.mdKADOState.value("PageTag").toInt(), 999);
        QCOMPARE(dm.mdKADOState.value("RTF").toByteArray(), regulations);
    }

    void territorialTreeIsClosed()
    {
        TDM dm;
        dm.openAllTables();
        MemTable &k = dm.mdKOATUU;
        QVERIFY(k.locate("TerID", "0110390901"));
        QCOMPARE(k.value("TerAddress").toString(),
                 QString("с.Ізобільне, м.Алушта, Автономна Республіка Крим"));
        for (k.first(); !k.eof(); k.next()) {
            const QString id = k.value("TerID").toString();
            const QString parent = k.value("ParentID").toString();
            // Each unit's region id is the first two digits of its territorial id; units of
            // TerType 0 are their own parent, and every other unit's parent must exist in the
            // table.
            QCOMPARE(k.value("RegID").toString(), id.left(2));
            if (k.value("TerType").toInt() == 0)
                QCOMPARE(parent, id);
            else
                QVERIFY2(!k.lookup("TerID", parent, "TerID").isNull(), qPrintable(id));
        }
        // The shipped schools table maps this key to EONID 00031, the school the card text tests
        // rely on.
        QCOMPARE(dm.mdSchools.lookup("EOID", "{A4B5CF2A-2BD4-4DFC-A34C-55C262A87F16}", "EONID"),
                 QVariant("00031"));
    }
};

QTEST_GUILESS_MAIN(tst_TDM)
#include "tst_TDM.moc"
