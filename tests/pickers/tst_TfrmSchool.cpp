/*
 * Drives the establishment picker through its static GetSchool, which takes the recorded
 * establishment, a region or place code and a flag for penal institutions. The picker pairs the
 * unit tree tlKOATUU with the list grdSchools: focusing a unit narrows the list to establishments
 * inside it, and the filter row edFilter hides further rows. Tests read the shown rows through
 * listed, end the picker with OK or Cancel, then compare the returned EOID, the school filter's
 * terMask and the current mdSchools row. Some tests open the picker twice on one fixture, so the
 * second opening starts from what the first left behind.
 */
#include "pickers/SchoolList.h"
#include "pickers/TfrmSchool.h"
#include "pickers/UnitTree.h"
#include "tests/pickers/PickerFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace {

// EOID values of establishments in the fixture's data, compared with what GetSchool returns or
// passed to it as the recorded choice.
const QString kSimferopolSchool = "{3F1C7D20-5B8E-4A61-9C02-7E4D2A10B001}";
const QString kBakhchysaraiSchool = "{3F1C7D20-5B8E-4A61-9C02-7E4D2A10B003}";
const QString kKyivLyceum = "{3F1C7D20-5B8E-4A61-9C02-7E4D2A10B004}";

// Reads expansion on column 0 of the tree's current row.
bool focusedExpanded(TfrmSchool &form)
{
    return form.tlKOATUU->isExpanded(form.tlKOATUU->currentIndex().siblingAtColumn(0));
}

// Skips rows the view hides, so the names follow the filter row; they come in view order from the
// view's model column.
QStringList listed(TfrmSchool &form)
{
    QStringList names;
    const QListView *view = form.grdSchools->viewSchools;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (!view->isRowHidden(row))
            names << view->model()->index(row, view->modelColumn()).data().toString();
    return names;
}

// Display text of the list's current row; an invalid current index gives an empty string.
QString current(TfrmSchool &form)
{
    return form.grdSchools->viewSchools->currentIndex().data().toString();
}

} // namespace

class tst_TfrmSchool : public QObject {
    Q_OBJECT

private slots:
    void opensWhereTheCallerSays_data()
    {
        // regId is passed as the region argument; unit, expanded and schools describe the tree and
        // the shown list right after opening.
        QTest::addColumn<QString>("regId");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("schools");
        // No region chosen yet: the tree stays on its first unit, nothing expanded.
        QTest::newRow("no region yet") << "00"
                                       << "Автономна Республіка Крим" << false << 0;
        // No establishment lies at a region's own code.
        QTest::newRow("a region") << "01"
                                  << "Автономна Республіка Крим" << true << 0;
        // A city with special status lists all its establishments.
        QTest::newRow("Kyiv") << "80"
                              << "м.Київ" << true << 1;
        // A recorded place of residence is no region code: the tree keeps its place.
        QTest::newRow("a place, not a region") << "8536390701"
                                               << "Автономна Республіка Крим" << true << 0;
    }

    void opensWhereTheCallerSays()
    {
        QFETCH(QString, regId);
        QFETCH(QString, unit);
        QFETCH(bool, expanded);
        QFETCH(int, schools);
        PickerFixture f;
        f.whenShown<TfrmSchool>(
            [&](TfrmSchool &form) {
                QCOMPARE(focusedUnit(form.tlKOATUU), unit);
                QCOMPARE(focusedExpanded(form), expanded);
                QCOMPARE(listed(form).size(), schools);
                QVERIFY(form.tlKOATUU->isEnabled() && form.grdSchools->isEnabled());
            },
            [](TfrmSchool &form) { return form.btnCancel; });
        // The result is ignored; after Cancel, topLevels must be set whatever code was passed.
        TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), regId, false);
        QVERIFY(f.dm.unitFilter().topLevels);
    }

    // Choosing in a district and reopening with that choice as the recorded value puts the tree
    // back on the district, expanded, and the list on the chosen establishment.
    void chooseThenReopenOnTheChoice()
    {
        PickerFixture f;
        f.whenShown<TfrmSchool>(
            [](TfrmSchool &form) {
                focusUnit(form.tlKOATUU, "Бахчисарайський район");
                QCOMPARE(listed(form).size(), 1); // everything inside the district
            },
            [](TfrmSchool &form) { return form.btnOk; });
        const QVariant chosen = TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), "01", false);
        QCOMPARE(chosen.toString(), kBakhchysaraiSchool);

        f.whenShown<TfrmSchool>(
            [](TfrmSchool &form) {
                QCOMPARE(focusedUnit(form.tlKOATUU), QString("Бахчисарайський район"));
                QVERIFY(focusedExpanded(form)); // its town hangs under it
                QVERIFY(current(form).startsWith("Бахчисарайська загальноосвітня школа"));
            },
            [](TfrmSchool &form) { return form.btnOk; });
        // OK on the reopened picker gives back the same EOID.
        QCOMPARE(TfrmSchool::GetSchool(f.dm, nullptr, chosen, "01", false), chosen);
    }

    void choiceNotAmongTheLastListIsNotFound()
    {
        PickerFixture f;
        // The first opening chooses in Kyiv, so the list the second opening starts from holds
        // Kyiv's establishments, not the recorded one.
        f.whenShown<TfrmSchool>([](TfrmSchool &form) { focusUnit(form.tlKOATUU, "м.Київ"); },
                                [](TfrmSchool &form) { return form.btnOk; });
        // The recorded school is in Simferopol, but the list last chosen from showed Kyiv's.
        TfrmSchool::GetSchool(f.dm, nullptr, kSimferopolSchool, "01", false);
        f.whenShown<TfrmSchool>(
            [](TfrmSchool &form) {
                // The recorded choice is not found in that list, so the tree is not moved to it
                // and the list stands on its first shown row; Cancel still returns the recorded
                // ID.
                QVERIFY(focusedUnit(form.tlKOATUU) != "м.Сімферополь"); // not positioned from it
                QCOMPARE(current(form), listed(form).value(0));
            },
            [](TfrmSchool &form) { return form.btnCancel; });
        QCOMPARE(TfrmSchool::GetSchool(f.dm, nullptr, kSimferopolSchool, "01", false),
                 QVariant(kSimferopolSchool));
    }

    // A cancelled picker leaves the establishments' filter and row as they were before it opened:
    // the city lists two, and the second was chosen.
    void cancelAfterBrowsingLeavesTheListAsItWas()
    {
        PickerFixture f;
        QString second;
        f.whenShown<TfrmSchool>(
            [&second](TfrmSchool &form) {
                focusUnit(form.tlKOATUU, "м.Сімферополь");
                QCOMPARE(listed(form).size(), 2);
                QListView *view = form.grdSchools->viewSchools;
                const QModelIndex row = view->model()->index(1, view->modelColumn());
                // A click at the centre of the second row's rectangle makes it current, as a
                // user's click would.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualRect(row).center());
                second = current(form);
                QCOMPARE(second, listed(form).value(1));
            },
            [](TfrmSchool &form) { return form.btnOk; });
        const QVariant chosen = TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), "01", false);
        // OK leaves mdSchools on the clicked row.
        QCOMPARE(f.dm.mdSchools.value("EOName").toString(), second);
        // Mask and row count are taken after the choice, to be compared after the cancelled second
        // opening.
        const QString mask = f.dm.schoolFilter().terMask;
        const int rows = f.dm.mdSchools.recordCount();
        f.whenShown<TfrmSchool>(
            [](TfrmSchool &form) { focusUnit(form.tlKOATUU, "Бахчисарайський район"); },
            [](TfrmSchool &form) { return form.btnCancel; });
        // Browsing another district and cancelling must give back the mask, the row count and the
        // row on the chosen establishment.
        QCOMPARE(TfrmSchool::GetSchool(f.dm, nullptr, chosen, "01", false), chosen);
        QCOMPARE(f.dm.schoolFilter().terMask, mask);
        QCOMPARE(f.dm.mdSchools.recordCount(), rows);
        QCOMPARE(f.dm.mdSchools.value("EOID"), chosen);
    }

    void choosingFromAnEmptyListGivesNothing()
    {
        PickerFixture f;
        // The list last showed a region's own code, where no establishment lies.
        f.dm.setSchoolFilter({"0100000000"});
        f.whenShown<TfrmSchool>([](TfrmSchool &form) { QVERIFY(listed(form).isEmpty()); },
                                [](TfrmSchool &form) { return form.btnOk; });
        QCOMPARE(TfrmSchool::GetSchool(f.dm, nullptr, kKyivLyceum, "01", false), QVariant());
    }

    // Shown rows for Simferopol after typing into the filter row, by the start of each name:
    // matching ignores case and finds text anywhere in the name, and an empty filter shows both
    // establishments.
    void filterRowNarrowsTheListInAnyCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("starts");
        QTest::newRow("nothing typed")
            << "" << QStringList{"Сімферопольська загальноосвітня", "Гімназія № 1"};
        QTest::newRow("lower case") << "гімназія" << QStringList{"Гімназія № 1"};
        QTest::newRow("inside the name, number") << "№ 3" << QStringList{"Сімферопольська"};
        QTest::newRow("nothing matches") << "ліцей" << QStringList{};
    }

    void filterRowNarrowsTheListInAnyCase()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, starts);
        PickerFixture f;
        f.whenShown<TfrmSchool>(
            [&](TfrmSchool &form) {
                focusUnit(form.tlKOATUU, "м.Сімферополь");
                typeText(form.grdSchools->edFilter, typed);
                const QStringList names = listed(form);
                QCOMPARE(names.size(), starts.size());
                for (int i = 0; i < names.size(); ++i)
                    QVERIFY2(names[i].startsWith(starts[i]), qPrintable(names[i]));
            },
            [](TfrmSchool &form) { return form.btnOk; });
        const QVariant chosen = TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), "01", false);
        // OK gives a value only when at least one row stays shown.
        QCOMPARE(chosen.isNull(), starts.isEmpty());
    }

    // Letters typed in the narrowed list look among the rows it shows: the list never stands on
    // a row the filter row hides, and "Обрати" gives the establishment it stands on.
    void typingInTheNarrowedListStaysOnShownRows()
    {
        PickerFixture f;
        QString standing;
        f.whenShown<TfrmSchool>(
            [&](TfrmSchool &form) {
                focusUnit(form.tlKOATUU, "м.Сімферополь");
                typeText(form.grdSchools->edFilter, "гімназія");
                QCOMPARE(listed(form).size(), 1);
                // With the list focused, typing "С" searches its rows; the only name starting with
                // it is hidden by the filter, so the current row must stay on the gymnasium.
                form.grdSchools->viewSchools->setFocus();
                // The first letter of the establishment the filter row hides.
                typeText(form.grdSchools->viewSchools, "С");
                standing = current(form);
            },
            [](TfrmSchool &form) { return form.btnOk; });
        const QVariant chosen = TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), "01", false);
        QVERIFY2(standing.startsWith("Гімназія № 1"), qPrintable(standing));
        // OK returns the gymnasium's EOID, not that of the hidden establishment.
        QCOMPARE(chosen.toString(), QString("{3F1C7D20-5B8E-4A61-9C02-7E4D2A10B002}"));
    }

    // What the list holds is drawn: its first rows are laid out and painted at once, after a
    // unit is focused and after the filter row narrows it.
    void listPaintsItsRows()
    {
        PickerFixture f;
        f.whenShown<TfrmSchool>(
            [](TfrmSchool &form) {
                QListView *view = form.grdSchools->viewSchools;
                focusUnit(form.tlKOATUU, "м.Сімферополь");
                // Polled with QTRY_VERIFY, since painting follows on later events rather than
                // inside focusUnit or typeText.
                QTRY_VERIFY(firstRowPainted(view));
                typeText(form.grdSchools->edFilter, "гімназія");
                QTRY_VERIFY(firstRowPainted(view));
                QCOMPARE(listed(form).size(), 1);
            },
            [](TfrmSchool &form) { return form.btnCancel; });
        TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), "01", false);
    }

    // The isPrison flag switches the territory label's text and the list's accessible name.
    void prisonCaptions_data()
    {
        QTest::addColumn<bool>("isPrison");
        QTest::addColumn<QString>("territory");
        QTest::addColumn<QString>("list");
        QTest::newRow("school") << false << "Оберіть місцезнаходження навчального закладу"
                                << "Навчальний заклад";
        QTest::newRow("penal institution") << true << "Оберіть місцезнаходження установи"
                                           << "Оберіть установу";
    }

    void prisonCaptions()
    {
        QFETCH(bool, isPrison);
        QFETCH(QString, territory);
        QFETCH(QString, list);
        PickerFixture f;
        f.whenShown<TfrmSchool>(
            [&](TfrmSchool &form) {
                QCOMPARE(form.lbTerritory->text(), territory);
                QCOMPARE(form.grdSchools->viewSchools->accessibleName(), list);
            },
            [](TfrmSchool &form) { return form.btnCancel; });
        // Region "80" is used throughout; only the captions depend on the flag.
        TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), "80", isPrison);
    }

    void failedPreparationHidesTheWaitWindowAndRestoresTheTree()
    {
        PickerFixture f;
        // The hook waits for the wait window first, so the failure comes while it is up.
        PickerForm::seams().duringPreparation = [&](PickerForm &) {
            QTRY_VERIFY(f.waitWindowsCreated() > 0);
            throw std::runtime_error("broken");
        };
        // GetSchool must rethrow, then leave the wait window hidden, mdKOATUU's controls enabled
        // again and no TfrmSchool among the top-level widgets.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), "01", false));
        QVERIFY(!f.dm.wtWait.Window());
        QVERIFY(!f.dm.mdKOATUU.controlsDisabled());
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TfrmSchool *>(window));
    }
};

QTEST_MAIN(tst_TfrmSchool)
#include "tst_TfrmSchool.moc"
