/*
 * Runs the pickers on the full mdKOATUU classifier and mdSchools registry and checks counts and
 * states that depend on that data: which roots a region's tree shows, which cities can be chosen,
 * and how many establishments the school list holds before and after filtering. Each picker test
 * works the same way: PickerFixture::whenShown receives the assertions, which run on the shown
 * form, and then Cancel or OK, and the picker call runs them. everyCityCanBeChosen reads the
 * classifier table directly, without a form, and compares it with TDM::isDistrictCity.
 */
#include "pickers/SchoolList.h"
#include "pickers/TfrmAddress.h"
#include "pickers/TfrmSchool.h"
#include "pickers/UnitTree.h"
#include "tests/pickers/PickerFixture.h"

#include "platform/widgets/LookupComboBox.h"
#include <QAccessible>
#include <QLineEdit>
#include <QListView>
#include <QTest>

// The pickers on the full embedded reference data, for the cases only the real classifier and
// registry show.
namespace {

// Counts the top-level rows whose TerType equals terType; the column is looked up in the
// classifier table, so the tree's columns must follow that table's fields. Harkiv: 7 of type 1 and
// 27 of type 2 make its 34 roots.
int rootsOfType(QAbstractItemModel *tree, const MemTable &koatuu, int terType)
{
    const int typeColumn = koatuu.requireField("TerType");
    int count = 0;
    for (int row = 0; row < tree->rowCount(); ++row)
        count += tree->index(row, typeColumn).data().toInt() == terType;
    return count;
}

} // namespace

class tst_PickersFullData : public QObject {
    Q_OBJECT

private slots:
    // However the filter row is filled, the list shows every establishment of the city with
    // the text in its name, each row laid out for its own name (wrapped whole, no gaps): set
    // at once, as voice control and automation tools set it through the accessibility
    // interface, it once lost rows and kept the heights of rows that had gone.
    void theFilterShowsEveryMatchHoweverItIsFilled_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("typed") << "typed";
        QTest::newRow("set at once") << "set";
        QTest::newRow("through accessibility") << "accessibility";
    }

    void theFilterShowsEveryMatchHoweverItIsFilled()
    {
        QFETCH(QString, how);
        PickerFixture f;
        f.whenShown<TfrmSchool>(
            [&](TfrmSchool &form) {
                focusUnit(form.tlKOATUU, "м.Київ");
                QLineEdit *filter = form.grdSchools->edFilter;
                QListView *list = form.grdSchools->viewSchools;
                const QString text = "ліцей";
                QStringList expected;
                // The expected names are taken from the unfiltered list before the filter is
                // touched, with a case-insensitive match.
                for (int row = 0; row < list->model()->rowCount(); ++row) {
                    const QString name =
                        list->model()->index(row, list->modelColumn()).data().toString();
                    if (name.contains(text, Qt::CaseInsensitive))
                        expected << name;
                }
                // More than 20 matches, so any lost rows show up.
                QVERIFY(expected.size() > 20);
                filter->setFocus();
                if (how == "typed") {
                    typeText(filter, text);
                } else if (how == "set") {
                    filter->setText(text);
                } else {
                    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(filter);
                    // Inserts the whole text at position 0 of the empty edit in a single call.
                    edit->editableTextInterface()->replaceText(0, 0, text);
                }
                QStringList shown;
                QList<int> heights;
                for (int row = 0; row < list->model()->rowCount(); ++row) {
                    const QModelIndex index = list->model()->index(row, list->modelColumn());
                    shown << index.data().toString();
                    // Heights are recorded after filtering; the layout below is redone from
                    // scratch, so a height kept from a row that has gone would differ.
                    heights << list->visualRect(index).height();
                }
                QCOMPARE(shown, expected);
                // Laid out again from scratch, no row changes its height.
                list->doItemsLayout();
                for (int row = 0; row < heights.size(); ++row)
                    QCOMPARE(
                        list->visualRect(list->model()->index(row, list->modelColumn())).height(),
                        heights[row]);
            },
            [](TfrmSchool &form) { return form.btnCancel; });
        TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), "80", false);
    }

    void kharkivRegionOpensOnItsCity()
    {
        PickerFixture f;
        f.whenShown<TfrmAddress>(
            [&](TfrmAddress &form) {
                // Region "63" opens on this region.
                QCOMPARE(form.lcbRegions->currentText(), QString("Харківська область"));
                QAbstractItemModel *tree = form.tlKOATUU->model();
                QCOMPARE(rootsOfType(tree, f.dm.mdKOATUU, 1), 7);
                QCOMPARE(rootsOfType(tree, f.dm.mdKOATUU, 2), 27);
                // 34 = 7 + 27, so only types 1 and 2 are at the root.
                QCOMPARE(tree->rowCount(), 34);
                QCOMPARE(form.tlKOATUU->currentIndex().data().toString(), QString("м.Харків"));
                const QModelIndex city = form.tlKOATUU->currentIndex().siblingAtColumn(0);
                QVERIFY(form.tlKOATUU->isExpanded(city));
                // The city itself cannot be chosen; its first child can.
                QVERIFY(!form.btnOk->isEnabled());
                form.tlKOATUU->setCurrentIndex(
                    tree->index(0, form.tlKOATUU->currentIndex().column(), city));
                QVERIFY(form.btnOk->isEnabled()); // one of its city districts
            },
            [](TfrmAddress &form) { return form.btnCancel; });
        TfrmAddress::GetAddress(f.dm, nullptr, QVariant(), "63");
    }

    void kyivRootsAreItsTenCityDistricts()
    {
        PickerFixture f;
        f.whenShown<TfrmAddress>(
            [&](TfrmAddress &form) {
                QAbstractItemModel *tree = form.tlKOATUU->model();
                // All ten roots are of type 3 and each of them enables OK.
                QCOMPARE(tree->rowCount(), 10);
                QCOMPARE(rootsOfType(tree, f.dm.mdKOATUU, 3), 10);
                const int name = form.tlKOATUU->currentIndex().column();
                for (int row = 0; row < tree->rowCount(); ++row) {
                    form.tlKOATUU->setCurrentIndex(tree->index(row, name));
                    QVERIFY(form.btnOk->isEnabled());
                }
            },
            [](TfrmAddress &form) { return form.btnCancel; });
        TfrmAddress::GetAddress(f.dm, nullptr, QVariant(), "80");
    }

    // A city is either chosen itself or through one of its city districts: none is left that
    // can be chosen neither way.
    void everyCityCanBeChosen()
    {
        PickerFixture f;
        MemTable &units = f.dm.mdKOATUU;
        QSet<QString> citiesWithDistricts;
        // Each pass starts with first() because both loops move the cursor of the same table; the
        // first pass gathers the parents of every type-3 unit.
        for (units.first(); !units.eof(); units.next())
            if (units.value("TerType").toInt() == 3)
                citiesWithDistricts.insert(units.value("ParentID").toString());
        int cities = 0;
        for (units.first(); !units.eof(); units.next()) {
            if (units.value("TerType").toInt() != 1)
                continue;
            ++cities;
            const QString city = units.value("TerID").toString();
            // isDistrictCity must be true exactly for the type-1 units that have type-3 children.
            QVERIFY2(f.dm.isDistrictCity(city) == citiesWithDistricts.contains(city),
                     qPrintable(city + " " + units.value("TerName").toString()));
        }
        // More than 400 cities, so the loop ran over the full data.
        QVERIFY(cities > 400);
        QVERIFY(!f.dm.isDistrictCity("0510100000")); // Vinnytsia: no city districts here
    }

    void schoolPickerOnARegionListsNothingYet()
    {
        PickerFixture f;
        f.whenShown<TfrmSchool>(
            [](TfrmSchool &form) {
                QCOMPARE(form.tlKOATUU->currentIndex().data().toString(),
                         QString("Київська область"));
                QVERIFY(
                    form.tlKOATUU->isExpanded(form.tlKOATUU->currentIndex().siblingAtColumn(0)));
                // A region root is focused and open, and the list stays empty until a unit below
                // it is focused.
                QCOMPARE(form.grdSchools->viewSchools->model()->rowCount(), 0);
            },
            [](TfrmSchool &form) { return form.btnCancel; });
        TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), "32", false);
    }

    void schoolPickerOnKyivListsTheWholeCity()
    {
        PickerFixture f;
        int inKyiv = 0;
        // Every establishment of the registry, whatever the list's filter shows.
        const MemTable &schools = f.dm.mdSchools;
        const int place = schools.requireField("TerPlace");
        const int isPrison = schools.requireField("IsPrison");
        // Raw rows are counted, with no filter applied: places starting with "80" and IsPrison 0.
        for (int row = 0; row < schools.rawRowCount(); ++row)
            inKyiv += schools.rawValue(row, place).toString().startsWith("80")
                      && schools.rawValue(row, isPrison).toInt() == 0;
        QVERIFY(inKyiv > 300);
        f.whenShown<TfrmSchool>(
            [&](TfrmSchool &form) {
                QCOMPARE(form.tlKOATUU->currentIndex().data().toString(), QString("м.Київ"));
                QCOMPARE(form.grdSchools->viewSchools->model()->rowCount(), inKyiv);
                // Painting happens through the event loop, so the check is retried until the first
                // row shows.
                QTRY_VERIFY(firstRowPainted(form.grdSchools->viewSchools));
                // Narrowed as assistive technology sets the filter row: the list shows its rows.
                form.grdSchools->edFilter->setText("ліцей");
                QVERIFY(form.grdSchools->viewSchools->model()->rowCount() > 0);
                QTRY_VERIFY(firstRowPainted(form.grdSchools->viewSchools));
            },
            [](TfrmSchool &form) { return form.btnOk; });
        // OK is pressed, so a value is returned.
        QVERIFY(!TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), "80", false).isNull());
    }
};

QTEST_MAIN(tst_PickersFullData)
#include "tst_PickersFullData.moc"
