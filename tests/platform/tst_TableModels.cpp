/*
 * Checks the Qt item models built over MemTable: TableListModel as a flat table or a one-field
 * list, and TableTreeModel as a tree linked by a key field and a parent field.
 * QAbstractItemModelTester wraps each model and reports any broken model contract as a test
 * failure while the table changes underneath it. The tests change data only through the table,
 * with moveTo, edit, setValue and setFiltered, and expect the models to follow with dataChanged
 * signals, new row counts or new roots.
 */
#include "platform/TableListModel.h"
#include "platform/TableTreeModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

namespace {

// A region, a city in it, a district of the city and a village of the region, plus an orphan
// whose parent is absent: the shapes a territorial tree has.
std::unique_ptr<MemTable> makeTerritories()
{
    // Column 0 is TerID and column 2 is TerName. The filter callbacks and the index(…, 2) checks
    // depend on this order.
    auto table =
        std::make_unique<MemTable>("units", QVector<FieldDef>{{"TerID", FieldType::String, 10},
                                                              {"ParentID", FieldType::String, 10},
                                                              {"TerName", FieldType::String, 100}});
    table->setContentLoader([](const MemTable &) {
        // Crimea is its own parent, the Vinnytsia row has an empty parent and the last row's
        // parent is absent from the table. The tree test expects all three to become roots.
        return QVector<MemTable::Row>{{"0100000000", "0100000000", "Крим"},
                                      {"0110100000", "0100000000", "м.Сімферополь"},
                                      {"0110136300", "0110100000", "Залізничний район міста"},
                                      {"0120480401", "0100000000", "с.Айвове"},
                                      {"0500000000", "", "Вінницька область"},
                                      {"7777777777", "1234567890", "сирота"}};
    });
    table->open();
    return table;
}

} // namespace

class tst_TableModels : public QObject {
    Q_OBJECT

private slots:
    void listModelFollowsTheTable()
    {
        auto t = makeTerritories();
        TableListModel model(*t);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(model.index(1, model.fieldColumn("TerName")).data().toString(),
                 QString("м.Сімферополь"));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The edit is never posted: setValue in Edit state is already enough to raise dataChanged.
        t->moveTo(1);
        t->edit();
        t->setValue("TerName", "м.Сімферополь!");
        QVERIFY(!changed.isEmpty());
        QCOMPARE(model.index(1, 2).data().toString(), QString("м.Сімферополь!"));

        // Four TerIDs start with "01", and both remaining rows are hidden.
        t->setOnFilterRecord([](const MemTable &tab, int raw) {
            return tab.rawValue(raw, 0).toString().startsWith("01");
        });
        t->setFiltered(true);
        QCOMPARE(model.rowCount(), 4);
    }

    // A list of establishments follows the table's cursor: filtering it moves the current row,
    // which moves the cursor, from inside the filter's own removal of rows. The filter still
    // keeps every row that matches, and the proxy's account of its rows stays whole.
    void aFilterThatMovesTheCursorKeepsEveryMatch()
    {
        auto t = makeTerritories();
        TableListModel rows(*t, "TerName");
        QSortFilterProxyModel shown;
        shown.setSourceModel(&rows);
        shown.setFilterCaseSensitivity(Qt::CaseInsensitive);
        QAbstractItemModelTester tester(&shown,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Each change of the proxy's current row is mapped to a source row and moves the table's
        // cursor, which is how filtering ends up moving the cursor.
        QItemSelectionModel current(&shown);
        QObject::connect(&current, &QItemSelectionModel::currentChanged,
                         [&](const QModelIndex &now) {
                             if (now.isValid())
                                 t->moveTo(shown.mapToSource(now).row());
                         });
        current.setCurrentIndex(shown.index(0, 0), QItemSelectionModel::ClearAndSelect);
        // "с" compared without case drops only "Крим". The five rows left keep the table's order.
        shown.setFilterFixedString("с");
        QStringList kept;
        for (int row = 0; row < shown.rowCount(); ++row)
            kept << shown.index(row, 0).data().toString();
        QCOMPARE(kept, (QStringList{"м.Сімферополь", "Залізничний район міста", "с.Айвове",
                                    "Вінницька область", "сирота"}));
    }

    void oneFieldListShowsThatFieldAndItsDetail()
    {
        auto t = makeTerritories();
        TableListModel model(*t, "TerName");
        // The detail field is served through DetailRole and does not become a column.
        model.setDetailField("TerID");
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.fieldColumn("TerName"), 0);
        // TerID is not a shown column, so it has no column number.
        QCOMPARE(model.fieldColumn("TerID"), -1);
        QCOMPARE(model.index(1, 0).data().toString(), QString("м.Сімферополь"));
        QCOMPARE(model.index(1, 0).data(TableListModel::DetailRole).toString(),
                 QString("0110100000"));
        // fieldValue reads any field of a row, shown or not.
        QCOMPARE(model.fieldValue(1, "ParentID").toString(), QString("0100000000"));

        t->moveTo(3);
        t->edit();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        t->setValue("ParentID", "0500000000"); // neither shown nor the detail
        QVERIFY(changed.isEmpty());
        t->setValue("TerName", "с.Айвове!");
        // One signal is expected, for the one shown cell of row 3.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().value<QModelIndex>(), model.index(3, 0));
    }

    void treeModelBuildsKeyParentTree()
    {
        auto t = makeTerritories();
        TableTreeModel model(*t, "TerID", "ParentID");
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        QCOMPARE(model.rowCount(), 3); // Крим, Вінницька (empty parent), the orphan
        const QModelIndex crimea = model.index(0, 0);
        QCOMPARE(crimea.siblingAtColumn(2).data().toString(), QString("Крим"));
        // Crimea's children are the city and the village. Crimea is its own parent but does not
        // appear under itself.
        QCOMPARE(model.rowCount(crimea), 2);
        const QModelIndex city = model.index(0, 0, crimea);
        QCOMPARE(model.index(0, 2, city).data().toString(), QString("Залізничний район міста"));
        QCOMPARE(model.parent(model.index(0, 0, city)), city);
        // indexOfRow maps a table row to its node: row 2, the district, lies under the city.
        QCOMPARE(model.indexOfRow(2), model.index(0, 0, city));
        // visibleRowOf maps a node back to its table row, so the city gives 1.
        QCOMPARE(model.visibleRowOf(city), 1);
    }

    void treeRootsFollowTheFilter()
    {
        auto t = makeTerritories();
        TableTreeModel model(*t, "TerID", "ParentID");
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        t->setOnFilterRecord([](const MemTable &tab, int raw) {
            // Only the city and its district pass. With Crimea hidden, the city becomes a root and
            // the district stays its child.
            return tab.rawValue(raw, 0).toString().startsWith("0110");
        });
        t->setFiltered(true);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 2).data().toString(), QString("м.Сімферополь"));
        QCOMPARE(model.rowCount(model.index(0, 0)), 1);
    }
};

QTEST_GUILESS_MAIN(tst_TableModels)
#include "tst_TableModels.moc"
