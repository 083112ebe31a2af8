/*
 * Exercises the in-memory table through its public cursor API. Each test builds a fresh table with
 * makeTable, whose loader supplies five rows when open is called, then walks, searches, filters,
 * edits or closes it and checks the state, record count and cursor position. The data-driven
 * locate runs every case against a table with and without an index on Code, and lookup does the
 * same, so both kinds of table must give the same answers. No table is shared between tests.
 */
#include "platform/MemTable.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Five territorial-unit-like rows: enough to show filtering, duplicates and lookups.
std::unique_ptr<MemTable> makeTable(bool indexed)
{
    // Field order fixes the raw column numbers that the filter callbacks use: rawValue(raw, 1) is
    // Kind. Code's size of 4 is what the truncation case cuts "012345" down to.
    auto table = std::make_unique<MemTable>(QStringLiteral("t"),
                                            QVector<FieldDef>{{"Code", FieldType::String, 4},
                                                              {"Kind", FieldType::Integer, 0},
                                                              {"Name", FieldType::String, 20},
                                                              {"Born", FieldType::Date, 0}});
    // The loader runs on open and again on each reopen, which is why closeEmptiesAndReopenReloads
    // sees the original name come back after a posted change.
    table->setContentLoader([](const MemTable &) {
        // Rows 1 and 4 share Code 0101 with Kinds 1 and 3, rows 2 and 3 share Kind 5, and only row
        // 0 has a Born date. The locate, filter and null-date cases rely on exactly these
        // overlaps.
        return QVector<MemTable::Row>{{"0100", 0, "Крим", QDate(2000, 1, 1)},
                                      {"0101", 1, "Сімферополь", QVariant()},
                                      {"0102", 5, "Ізобільне", QVariant()},
                                      {"0103", 5, "Айвове", QVariant()},
                                      {"0101", 3, "Дублікат", QVariant()}};
    });
    // In every indexed case addIndex is called before open.
    if (indexed)
        table->addIndex("Code");
    table->open();
    return table;
}

} // namespace

class tst_MemTable : public QObject {
    Q_OBJECT

private slots:
    void openLoadsContentAndPutsCursorOnFirstRow()
    {
        auto t = makeTable(false);
        QCOMPARE(t->state(), MemTable::State::Browse);
        QCOMPARE(t->recordCount(), 5);
        // recNo counts from zero, so 0 is the first loaded row.
        QCOMPARE(t->recNo(), 0);
        QCOMPARE(t->value("Name").toString(), QString("Крим"));
        QCOMPARE(t->value("born").toDate(), QDate(2000, 1, 1)); // names are case-insensitive
    }

    void walkingVisitsEveryRowThenEof()
    {
        auto t = makeTable(false);
        QStringList names;
        // eof turns true only once next steps past the last row, so the loop reads all five rows,
        // ending with the duplicate.
        for (t->first(); !t->eof(); t->next())
            names << t->value("Name").toString();
        QCOMPARE(names.size(), 5);
        QCOMPARE(names.last(), QString("Дублікат"));
    }

    void locate_data()
    {
        QTest::addColumn<bool>("indexed");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<int>("expectedRow"); // -1: not found, cursor stays
        // Every case is added twice, once for each index setting, and the suffix keeps the row
        // names unique.
        for (bool indexed : {false, true}) {
            const char *suffix = indexed ? " (indexed)" : "";
            QTest::addRow("first of duplicates%s", suffix)
                << indexed << QStringList{"Code"} << QVariantList{"0101"} << 1;
            // Code 0101 alone finds row 1. Adding Kind 3 rules that row out and lands on row 4.
            QTest::addRow("two fields pick the second duplicate%s", suffix)
                << indexed << QStringList{"Code", "Kind"} << QVariantList{"0101", 3} << 4;
            // Kind is an integer field but is searched with the text "5", and row 3 is still
            // found.
            QTest::addRow("integer given as text%s", suffix)
                << indexed << QStringList{"Kind", "Code"} << QVariantList{"5", "0103"} << 3;
            QTest::addRow("absent%s", suffix)
                << indexed << QStringList{"Code"} << QVariantList{"9999"} << -1;
            // Row 0 has Code 0100 but a set Born date, so a null search value finds nothing.
            QTest::addRow("null does not match a date%s", suffix)
                << indexed << QStringList{"Code", "Born"} << QVariantList{"0100", QVariant()} << -1;
        }
    }

    void locate()
    {
        QFETCH(bool, indexed);
        QFETCH(QStringList, fields);
        QFETCH(QVariantList, values);
        QFETCH(int, expectedRow);
        auto t = makeTable(indexed);
        // The cursor is parked on row 2 so that a miss can be told apart from a hit: a miss must
        // leave recNo at 2.
        t->moveTo(2);
        QCOMPARE(t->locate(fields, values), expectedRow >= 0);
        QCOMPARE(t->recNo(), expectedRow >= 0 ? expectedRow : 2);
    }

    void lookupDoesNotMoveTheCursor()
    {
        for (bool indexed : {false, true}) {
            auto t = makeTable(indexed);
            t->moveTo(3);
            QCOMPARE(t->lookup("Code", "0102", "Name").toString(), QString("Ізобільне"));
            QVERIFY(t->lookup("Code", "7777", "Name").isNull());
            // Lookup returns another field of the matching row, or null when there is no match,
            // and in both cases leaves the cursor on row 3.
            QCOMPARE(t->recNo(), 3);
        }
    }

    void filterHidesRowsFromCursorLocateAndLookup()
    {
        auto t = makeTable(true);
        // raw is the row's number among all loaded rows, whatever the filter hides. Only rows 2
        // and 3, the two with Kind 5, pass.
        t->setOnFilterRecord(
            [](const MemTable &table, int raw) { return table.rawValue(raw, 1).toInt() == 5; });
        t->setFiltered(true);
        QCOMPARE(t->recordCount(), 2);
        // Row 0 exists but is filtered out, so locate and lookup both miss it.
        QVERIFY(!t->locate("Code", "0100"));
        QVERIFY(t->lookup("Code", "0101", "Name").isNull());
        QVERIFY(t->locate("Code", "0103"));
        // recNo counts visible rows: raw row 3 is the second row kept, so its recNo is 1.
        QCOMPARE(t->recNo(), 1);
        t->setFiltered(false);
        QCOMPARE(t->recordCount(), 5);
        QCOMPARE(t->value("Code").toString(), QString("0103")); // cursor kept on its row
    }

    void filterIsReevaluatedWhenSwitchedOffAndOn()
    {
        auto t = makeTable(false);
        int wantedKind = 5;
        // wantedKind is captured by reference, yet changing it has no effect until the filter is
        // applied again.
        t->setOnFilterRecord([&wantedKind](const MemTable &table, int raw) {
            return table.rawValue(raw, 1).toInt() == wantedKind;
        });
        t->setFiltered(true);
        QCOMPARE(t->recordCount(), 2);
        wantedKind = 1;
        QCOMPARE(t->recordCount(), 2); // inputs are read only when the filter is re-applied
        t->setFiltered(false);
        // Turning the filter off and on runs the callback again with wantedKind 1, which leaves
        // only row 1.
        t->setFiltered(true);
        QCOMPARE(t->recordCount(), 1);
        QCOMPARE(t->value("Name").toString(), QString("Сімферополь"));
    }

    void editPostAndCancel()
    {
        auto t = makeTable(false);
        t->edit();
        QCOMPARE(t->state(), MemTable::State::Edit);
        t->setValue("Name", "Нове");
        QCOMPARE(t->value("Name").toString(), QString("Нове"));
        // cancel brings back the value that was loaded, while post below keeps the new one.
        t->cancel();
        QCOMPARE(t->value("Name").toString(), QString("Крим"));
        t->edit();
        t->setValue("Name", "Нове");
        t->post();
        QCOMPARE(t->state(), MemTable::State::Browse);
        QCOMPARE(t->value("Name").toString(), QString("Нове"));
    }

    void movingTheCursorPostsPendingEdit()
    {
        auto t = makeTable(false);
        t->edit();
        t->setValue("Kind", 42);
        // next posts the pending edit on row 0 before it moves, so first reads 42 back from the
        // stored row.
        t->next();
        t->first();
        QCOMPARE(t->value("Kind").toInt(), 42);
    }

    void appendAddsANullRowAtTheEnd()
    {
        auto t = makeTable(false);
        t->append();
        QCOMPARE(t->state(), MemTable::State::Insert);
        QVERIFY(t->value("Code").isNull());
        t->post();
        QCOMPARE(t->recordCount(), 6);
        // The appended row is the sixth, so its zero-based recNo is 5.
        QCOMPARE(t->recNo(), 5);
        for (const char *field : {"Code", "Kind", "Name", "Born"})
            QVERIFY2(t->isNull(field), field);
    }

    void setValueConvertsToTheFieldType_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("text cut to size") << "Code" << QVariant("012345") << QVariant("0123");
        QTest::newRow("integer from text") << "Kind" << QVariant("17") << QVariant(17);
        // Text that is not a whole number is stored as null, not as 0.
        QTest::newRow("bad integer is null") << "Kind" << QVariant("x1") << QVariant();
        QTest::newRow("date from ISO text")
            << "Born" << QVariant("2001-02-03") << QVariant(QDate(2001, 2, 3));
        QTest::newRow("date from shown text")
            << "Born" << QVariant("03.02.2001") << QVariant(QDate(2001, 2, 3));
        QTest::newRow("date drops the time")
            << "Born" << QVariant(QDateTime(QDate(2001, 2, 3), QTime(10, 0)))
            << QVariant(QDate(2001, 2, 3));
        // 31 February is not a real date, so the result is null and setValue does not throw.
        QTest::newRow("impossible date is null") << "Born" << QVariant("31.02.2001") << QVariant();
        QTest::newRow("null stays null") << "Name" << QVariant() << QVariant();
    }

    void setValueConvertsToTheFieldType()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, given);
        QFETCH(QVariant, stored);
        auto t = makeTable(false);
        t->edit();
        t->setValue(field, given);
        QCOMPARE(t->value(field), stored);
        // Nullness is checked apart from equality, so a null result must be a true null.
        QCOMPARE(t->value(field).isNull(), stored.isNull());
    }

    void misuseThrows()
    {
        auto t = makeTable(false);
        QVERIFY_THROWS_EXCEPTION(TableError, t->value("NoSuchField"));
        // Writing while in Browse state throws. edit or append must come first.
        QVERIFY_THROWS_EXCEPTION(TableError, t->setValue("Name", "x")); // browse state
        t->close();
        // Moving the cursor on a closed table throws.
        QVERIFY_THROWS_EXCEPTION(TableError, t->first());
    }

    void suspendedControlsGetOneResetForABatch()
    {
        auto t = makeTable(false);
        // Keeps the even raw rows 0, 2 and 4, so three rows are counted once filtering is on.
        t->setOnFilterRecord([](const MemTable &, int raw) { return raw % 2 == 0; });
        QSignalSpy resets(t.get(), &MemTable::contentReset);
        QSignalSpy moves(t.get(), &MemTable::currentChanged);
        // While controls are disabled, neither signal fires. enableControls then emits a single
        // contentReset for the whole batch.
        t->disableControls();
        t->setFiltered(false);
        t->setFiltered(true);
        t->locate("Code", "0102");
        QCOMPARE(resets.count(), 0);
        QCOMPARE(moves.count(), 0);
        t->enableControls();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(t->recordCount(), 3);
    }

    void editingAnEmptyTableCreatesItsRow()
    {
        MemTable t("empty", {{"Name", FieldType::String, 10}});
        t.open();
        // An empty table has no row to edit, so edit goes to Insert. Once a row exists, edit gives
        // Edit.
        t.edit();
        QCOMPARE(t.state(), MemTable::State::Insert);
        t.setValue("Name", "перший");
        t.post();
        QCOMPARE(t.recordCount(), 1);
        t.edit();
        QCOMPARE(t.state(), MemTable::State::Edit);
    }

    void calculatedFieldIsComputedOnEveryRead()
    {
        MemTable t("calc",
                   {{"Name", FieldType::String, 10}, {"Loud", FieldType::String, 10, true}});
        t.setContentLoader([](const MemTable &) { return QVector<MemTable::Row>{{"тихо"}}; });
        // The callback returns the field's value from the row's stored columns. Its third argument
        // is not used here.
        t.setOnCalcFields([](const MemTable &table, int raw, int) {
            return table.rawValue(raw, 0).toString().toUpper();
        });
        t.open();
        QCOMPARE(t.value("Loud").toString(), QString("ТИХО"));
        t.edit();
        t.setValue("Name", "ще");
        t.post();
        // The value is computed again from the posted Name.
        QCOMPARE(t.value("Loud").toString(), QString("ЩЕ"));
        t.edit();
        // A calculated field cannot be written, even in Edit state.
        QVERIFY_THROWS_EXCEPTION(TableError, t.setValue("Loud", "x"));
    }

    void closeEmptiesAndReopenReloads()
    {
        auto t = makeTable(false);
        t->edit();
        t->setValue("Name", "змінено");
        t->post();
        t->close();
        QVERIFY(!t->isActive());
        // Closing discards every row, the posted change included.
        QCOMPARE(t->recordCount(), 0);
        t->open();
        QCOMPARE(t->value("Name").toString(), QString("Крим"));
    }
};

QTEST_GUILESS_MAIN(tst_MemTable)
#include "tst_MemTable.moc"
