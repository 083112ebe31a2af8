/*
 * Checks how TDM narrows its reference tables: territorial units by region or by top levels,
 * registration categories by edition, and establishments by territorial mask and edition, plus the
 * computed FullInfo field of establishments. Tests read one column of the filtered table through
 * column and build establishments from a fixed loader so mask results are predictable. Filters are
 * set through setUnitFilter and setSchoolFilter and are expected to apply at once.
 */
#include "data/TDM.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Collects one field from every visible row in table order, moving the table's cursor as it goes.
QStringList column(MemTable &table, const char *field)
{
    QStringList values;
    for (table.first(); !table.eof(); table.next())
        values << table.value(QString::fromLatin1(field)).toString();
    return values;
}

// Switching filtering off and on again makes the table apply its filter to the rows it now holds.
void refilter(MemTable &table)
{
    table.setFiltered(false);
    table.setFiltered(true);
}

// Establishments whose places are the ones named in the filter cases.
void loadSchools(TDM &dm)
{
    // Four establishments, 00001 to 00004: two schools in different districts, one row of type 35
    // with a final flag of 1, and one with a null territorial code.
    dm.mdSchools.setContentLoader([](const MemTable &) {
        return QVector<MemTable::Row>{
            {"{1}", "00001", "Школа Бахчисарая", "0120410100", "м.Бахчисарай", 1, "", "", "", 1, 0},
            {"{2}", "00002", "Школа Білогірська", "0120710100", "м.Білогірськ", 1, "", "", "", 1,
             0},
            {"{3}", "00003", "Установа", "0120455300", "смт Куйбишеве", 1, "", "", "", 35, 1},
            {"{4}", "00004", "Без місця", QVariant(), "", 1, "", "", "", 1, 0}};
    });
    dm.mdSchools.open();
}

} // namespace

class tst_RecordFilters : public QObject {
    Q_OBJECT

private slots:
    void territorialUnits_data()
    {
        QTest::addColumn<bool>("topLevels");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("shown");
        // Within a region the region's own row is hidden, its cities and villages are shown, and
        // rows of other regions are not.
        QTest::newRow("region row hidden inside its region") << false << "01"
                                                             << "0100000000" << false;
        QTest::newRow("city shown inside its region") << false << "01"
                                                      << "0110100000" << true;
        QTest::newRow("village shown inside its region") << false << "01"
                                                         << "0110390901" << true;
        QTest::newRow("other region hidden") << false << "01"
                                             << "8036300000" << false;
        QTest::newRow("initial region shows nothing") << false << "00"
                                                      << "0110100000" << false;
        // With top levels on, the region is ignored and only regions, districts and city districts
        // are kept, not villages or settlements.
        QTest::newRow("top levels: region") << true << "00"
                                            << "0100000000" << true;
        QTest::newRow("top levels: city district") << true << "00"
                                                   << "0110136300" << true;
        QTest::newRow("top levels: district") << true << "00"
                                              << "0120400000" << true;
        QTest::newRow("top levels: village hidden") << true << "00"
                                                    << "0110390901" << false;
        QTest::newRow("top levels: settlement hidden") << true << "00"
                                                       << "0110165600" << false;
    }

    void territorialUnits()
    {
        QFETCH(bool, topLevels);
        QFETCH(QString, region);
        QFETCH(QString, unit);
        QFETCH(bool, shown);
        TDM dm;
        dm.mdKOATUU.open();
        dm.setUnitFilter({topLevels, region});
        QCOMPARE(column(dm.mdKOATUU, "TerID").contains(unit), shown);
    }

    void initialRegionShowsNoUnit()
    {
        TDM dm;
        dm.mdKOATUU.open();
        // UnitFilter's default region matches no unit, so the table becomes empty.
        dm.setUnitFilter({false, UnitFilter().region});
        QCOMPARE(dm.mdKOATUU.recordCount(), 0);
    }

    // A new filter refilters at once, and its views hear of it once, after the rows changed.
    void newInputsRefilterAtOnce()
    {
        TDM dm;
        dm.mdKOATUU.open();
        dm.setUnitFilter({});
        const int topLevels = dm.mdKOATUU.recordCount();
        // The spy is attached after the first filter, so only the change to region 01 is counted.
        QSignalSpy resets(&dm.mdKOATUU, &MemTable::contentReset);
        dm.setUnitFilter({false, "01"});
        QVERIFY(dm.mdKOATUU.recordCount() != topLevels);
        QCOMPARE(resets.count(), 1);
        // The school filter is stored as given, with its underscores kept.
        dm.setSchoolFilter({"01204_____"});
        QCOMPARE(dm.schoolFilter().terMask, QString("01204_____"));
    }

    void registrationCategories_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QStringList>("categories");
        // Edition 0 lists the general categories, edition 1 only the prison category 104, and any
        // other edition none.
        QTest::newRow("general") << 0 << QStringList{"101", "102", "103", "107", "109"};
        QTest::newRow("penal institutions") << 1 << QStringList{"104"};
        QTest::newRow("unknown edition") << 2 << QStringList{};
    }

    void registrationCategories()
    {
        QFETCH(int, edition);
        QFETCH(QStringList, categories);
        TDM dm(edition);
        dm.mdRegTypes.open();
        // Refiltering after open applies the edition's filter before the column is read.
        refilter(dm.mdRegTypes);
        QCOMPARE(column(dm.mdRegTypes, "RegTypeID"), categories);
    }

    void establishments_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("initial mask") << 0 << "0000000000" << QStringList{};
        // An underscore stands for a single character, so this mask matches only the district code
        // of 00001.
        QTest::newRow("district mask") << 0 << "01204_____" << QStringList{"00001"};
        QTest::newRow("settlement mask") << 0 << "0120710100" << QStringList{"00002"};
        // % acts as a run wildcard: 012% covers both schools, while 00003 is left out by edition 0
        // and 00004 by its null code.
        QTest::newRow("percent as star") << 0 << "012%" << QStringList{"00001", "00002"};
        // In the prison edition the same district mask finds 00003 instead of 00001, so the
        // edition also decides which kind of establishment is shown.
        QTest::newRow("prison edition") << 1 << "01204_____" << QStringList{"00003"};
    }

    void establishments()
    {
        QFETCH(int, edition);
        QFETCH(QString, mask);
        QFETCH(QStringList, shown);
        TDM dm(edition);
        loadSchools(dm);
        dm.setSchoolFilter({mask});
        QCOMPARE(column(dm.mdSchools, "EONID"), shown);
    }

    void fullInfo_data()
    {
        QTest::addColumn<QString>("eonid");
        QTest::addColumn<QVariant>("fullInfo");
        // FullInfo joins name and location with a carriage return; the label word before the
        // location differs for the penal institution.
        QTest::newRow("school") << "00001"
                                << QVariant("Школа Бахчисарая\rРозташування закладу: м.Бахчисарай");
        QTest::newRow("penal institution")
            << "00003" << QVariant("Установа\rРозташування установи: смт Куйбишеве");
    }

    void fullInfo()
    {
        QFETCH(QString, eonid);
        QFETCH(QVariant, fullInfo);
        TDM dm;
        loadSchools(dm);
        QVERIFY(dm.mdSchools.locate("EONID", eonid));
        QCOMPARE(dm.mdSchools.value("FullInfo"), fullInfo);
    }

    void fullInfoIsNullWithoutName()
    {
        TDM dm;
        // A row with a null name and its trailing fields left out.
        dm.mdSchools.setContentLoader([](const MemTable &) {
            return QVector<MemTable::Row>{{"{1}", "00001", QVariant(), "0120410100", "адреса"}};
        });
        dm.mdSchools.open();
        // A null name makes the whole FullInfo null rather than a text with an empty name.
        QVERIFY(dm.mdSchools.value("FullInfo").isNull());
    }

    void shippedSchoolCarriesItsLocation()
    {
        TDM dm;
        dm.openAllTables();
        QVERIFY(dm.mdSchools.locate("EONID", "00031"));
        QCOMPARE(dm.mdSchools.value("FullInfo").toString(),
                 QString("Ізобільненська загальноосвітня школа І-ІІІ ступенів Алуштинської міської "
                         "ради Автономної Республіки Крим\rРозташування закладу: с.Ізобільне, "
                         "м.Алушта, Автономна Республіка Крим"));
    }
};

QTEST_GUILESS_MAIN(tst_RecordFilters)
#include "tst_RecordFilters.moc"
