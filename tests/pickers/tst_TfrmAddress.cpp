/*
 * Drives the address picker through its static GetAddress with a PickerFixture. Each test
 * registers with whenShown a check to run while the picker is open and a lambda returning the
 * button that ends it, then calls GetAddress and compares the returned unit code. The checks read
 * the region combo lcbRegions, the unit tree tlKOATUU and btnOk, whose enabled state follows
 * whether the focused unit may be chosen. Some tests also read the data module's unit filter
 * before and after the picker, expecting it unchanged after a cancel or an empty result.
 */
#include "pickers/TfrmAddress.h"
#include "pickers/UnitTree.h"
#include "tests/pickers/PickerFixture.h"
#include "tests/support/ChooseRow.h"

#include "platform/widgets/LookupComboBox.h"
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Walks only the top-level rows of the tree's model and takes the name column of each, so the
// result lists the roots in model order and nothing below them.
QStringList rootNames(TfrmAddress &form)
{
    QStringList names;
    QAbstractItemModel *tree = form.tlKOATUU->model();
    for (int row = 0; row < tree->rowCount(); ++row)
        names << tree->index(row, kUnitNameColumn).data().toString();
    return names;
}

} // namespace

class tst_TfrmAddress : public QObject {
    Q_OBJECT

private slots:
    // Three region arguments that pick no region: an empty string, "00" and "99". Each must leave
    // the combo with no current item and the tree empty.
    void noRegionOpensAnEmptyTree_data()
    {
        QTest::addColumn<QString>("regId");
        QTest::newRow("empty") << "";
        QTest::newRow("none chosen") << "00";
        QTest::newRow("no region") << "99";
    }

    void noRegionOpensAnEmptyTree()
    {
        QFETCH(QString, regId);
        PickerFixture f;
        bool looked = false;
        // btnOk is offered to end the picker even though the check asserts it is disabled; the
        // expected result is a null QVariant.
        f.whenShown<TfrmAddress>(
            [&](TfrmAddress &form) {
                looked = true;
                QCOMPARE(form.lcbRegions->currentIndex(), -1);
                QCOMPARE(form.tlKOATUU->model()->rowCount(), 0);
                QVERIFY(!form.btnOk->isEnabled());
                QVERIFY(form.btnCancel->isEnabled() && form.lcbRegions->isEnabled());
            },
            [](TfrmAddress &form) { return form.btnOk; });
        // Read before the call so the comparison after it can show that topLevels was not left
        // changed.
        const bool topLevelsBefore = f.dm.unitFilter().topLevels;
        QCOMPARE(TfrmAddress::GetAddress(f.dm, nullptr, QVariant(), regId), QVariant());
        // Without this flag a picker that was never shown would pass every comparison silently.
        QVERIFY(looked);
        // Nothing was chosen: the filter is as it was before the picker opened.
        QCOMPARE(f.dm.unitFilter().topLevels, topLevelsBefore);
    }

    // Region "01" opens on the Crimean tree with its first root focused and expanded; that root
    // has city districts, so it cannot be chosen.
    void regionOpensOnItsFirstUnit()
    {
        PickerFixture f;
        f.whenShown<TfrmAddress>(
            [](TfrmAddress &form) {
                QCOMPARE(form.lcbRegions->currentText(), QString("Автономна Республіка Крим"));
                // The region's own row does not pass: its cities and districts are the roots.
                QCOMPARE(rootNames(form),
                         (QStringList{"м.Сімферополь", "м.Алушта", "Бахчисарайський район"}));
                QCOMPARE(focusedUnit(form.tlKOATUU), QString("м.Сімферополь"));
                QVERIFY(
                    form.tlKOATUU->isExpanded(form.tlKOATUU->currentIndex().siblingAtColumn(0)));
                QVERIFY(!form.btnOk->isEnabled()); // divided into city districts
            },
            [](TfrmAddress &form) { return form.btnCancel; });
        // The result is not compared: only the opened state matters, and btnCancel ends the
        // picker.
        TfrmAddress::GetAddress(f.dm, nullptr, QVariant(), "01");
    }

    // The list of the 27 regions opens with ten in sight and scrolls to the rest.
    void regionListShowsTenRows()
    {
        PickerFixture f;
        int rowsInSight = 0;
        bool scrolls = false;
        f.whenShown<TfrmAddress>(
            [&](TfrmAddress &form) {
                // The click opens the combo's popup list; QTRY_VERIFY keeps retrying until the
                // popup is visible.
                QTest::mouseClick(form.lcbRegions, Qt::LeftButton);
                QAbstractItemView *list = form.lcbRegions->view();
                QTRY_VERIFY(list->isVisible());
                const QRect sight = list->viewport()->rect();
                for (int row = 0; row < list->model()->rowCount(); ++row) {
                    const QRect band =
                        list->visualRect(list->model()->index(row, form.lcbRegions->modelColumn()));
                    // A row counts only when its whole band lies inside the viewport, so a partly
                    // visible eleventh row does not raise the count to eleven.
                    rowsInSight += sight.contains(band) ? 1 : 0;
                }
                // A maximum above zero means rows remain out of sight below the ten shown.
                scrolls = list->verticalScrollBar()->maximum() > 0;
                // Esc closes the popup so that btnCancel can then end the picker.
                QTest::keyClick(list, Qt::Key_Escape);
            },
            [](TfrmAddress &form) { return form.btnCancel; });
        TfrmAddress::GetAddress(f.dm, nullptr, QVariant(), "01");
        QCOMPARE(rowsInSight, 10);
        QVERIFY(scrolls);
    }

    // Each row names a unit of the Crimean tree and whether it may be chosen: a city divided into
    // city districts and a district cannot be, while a city district, a city without districts and
    // each kind of settlement can.
    void focusDecidesWhetherTheUnitCanBeChosen_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("selectable");
        QTest::newRow("city with city districts") << "м.Сімферополь" << false;
        QTest::newRow("its city district") << "Залізничний район міста" << true;
        QTest::newRow("city without districts") << "м.Алушта" << true;
        QTest::newRow("district") << "Бахчисарайський район" << false;
        QTest::newRow("village in the district") << "с.Айвове" << true;
        QTest::newRow("urban-type settlement") << "смт Куйбишеве" << true;
        QTest::newRow("settlement") << "с-ще Бітумне (смт Гресівське)" << true;
    }

    void focusDecidesWhetherTheUnitCanBeChosen()
    {
        QFETCH(QString, unit);
        QFETCH(bool, selectable);
        PickerFixture f;
        QVariant expanded;
        f.whenShown<TfrmAddress>(
            [&](TfrmAddress &form) {
                // Moving the current row to the named unit must set btnOk's state for that unit at
                // once.
                focusUnit(form.tlKOATUU, unit);
                QCOMPARE(form.btnOk->isEnabled(), selectable);
                // Only a unit with children is checked for expansion; a leaf has nothing to
                // expand.
                const QModelIndex node = form.tlKOATUU->currentIndex().siblingAtColumn(0);
                if (form.tlKOATUU->model()->rowCount(node) > 0)
                    QVERIFY(form.tlKOATUU->isExpanded(node));
            },
            [](TfrmAddress &form) { return form.btnOk; });
        // btnOk ends every row; where it was disabled the result is null, otherwise it is the
        // unit's TerID.
        const QVariant chosen = TfrmAddress::GetAddress(f.dm, nullptr, QVariant(), "01");
        QCOMPARE(chosen.isNull(), !selectable);
        // The returned TerID is looked up in mdKOATUU to show it names the unit that was focused.
        if (selectable)
            QCOMPARE(f.dm.mdKOATUU.lookup("TerID", chosen, "TerName").toString(), unit);
    }

    // The recorded place "8536390701" outranks region "01": the picker opens on the Sevastopol
    // region with that village focused and selectable, and OK returns the same code.
    void recordedPlaceWinsOverTheRegionArgument()
    {
        PickerFixture f;
        f.whenShown<TfrmAddress>(
            [](TfrmAddress &form) {
                QCOMPARE(form.lcbRegions->currentText(), QString("м.Севастополь"));
                QCOMPARE(focusedUnit(form.tlKOATUU), QString("с.Орлине"));
                QVERIFY(form.btnOk->isEnabled());
            },
            [](TfrmAddress &form) { return form.btnOk; });
        QCOMPARE(TfrmAddress::GetAddress(f.dm, nullptr, "8536390701", "01"),
                 QVariant("8536390701"));
    }

    // For region "80" the city's districts are themselves the roots; the single one is selectable
    // and OK returns its code.
    void cityDistrictsOfASpecialCityAreRoots()
    {
        PickerFixture f;
        f.whenShown<TfrmAddress>(
            [](TfrmAddress &form) {
                QCOMPARE(rootNames(form), QStringList{"Печерський район міста"});
                QVERIFY(form.btnOk->isEnabled());
            },
            [](TfrmAddress &form) { return form.btnOk; });
        QCOMPARE(TfrmAddress::GetAddress(f.dm, nullptr, QVariant(), "80"), QVariant("8036300000"));
    }

    void cancelReturnsTheRecordedPlaceAndLeavesTheFiltersAsTheyWere()
    {
        PickerFixture f;
        // Region and topLevels are read before opening so they can be compared after the cancel.
        const QString regionBefore = f.dm.unitFilter().region;
        const bool topLevelsBefore = f.dm.unitFilter().topLevels;
        f.whenShown<TfrmAddress>(
            [](TfrmAddress &form) {
                // Switching the combo to "01" replaces the tree, so the focus leaves the recorded
                // place for another region's first unit.
                QVERIFY(choose(form.lcbRegions, "01"));
                QCOMPARE(form.lcbRegions->currentText(), QString("Автономна Республіка Крим"));
                // Another tree: "Обрати" waits for a selectable unit of it.
                QCOMPARE(focusedUnit(form.tlKOATUU), QString("м.Сімферополь"));
                QVERIFY(!form.btnOk->isEnabled());
                focusUnit(form.tlKOATUU, "м.Алушта");
                QVERIFY(form.btnOk->isEnabled());
            },
            [](TfrmAddress &form) { return form.btnCancel; });
        // Cancel returns the recorded place passed in, not the Alushta unit focused last, and the
        // filter comes back although the region was changed while open.
        QCOMPARE(TfrmAddress::GetAddress(f.dm, nullptr, "8536390701", "85"),
                 QVariant("8536390701"));
        QCOMPARE(f.dm.unitFilter().region, regionBefore);
        QCOMPARE(f.dm.unitFilter().topLevels, topLevelsBefore);
    }

    void closesOnlyThroughItsButtons_data()
    {
        QTest::addColumn<int>("key"); // 0: the window manager's close
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Enter presses Обрати") << int(Qt::Key_Return) << true << true;
        QTest::newRow("Esc presses Відмовитися") << int(Qt::Key_Escape) << true << false;
        QTest::newRow("window manager's close") << 0 << false << false;
    }

    void closesOnlyThroughItsButtons()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        QFETCH(bool, chosen);
        PickerFixture f;
        // No button is returned: the key press or the close() call in the check is what ends the
        // picker, or fails to.
        f.whenShown<TfrmAddress>(
            [&](TfrmAddress &form) {
                form.tlKOATUU->setFocus();
                focusUnit(form.tlKOATUU, "м.Алушта"); // aimed at, with the keyboard in the tree
                // The key goes to the tree, which holds the focus, so Enter and Esc must reach the
                // dialog's buttons from there.
                if (key)
                    QTest::keyClick(form.tlKOATUU, Qt::Key(key));
                else
                    form.close();
                // A close from the window manager is refused: the form stays visible and
                // CanCloseForm stays false, while Enter and Esc set it and hide the form.
                QCOMPARE(form.isVisible(), !closes);
                QCOMPARE(form.CanCloseForm, closes);
            },
            [](TfrmAddress &) { return nullptr; });
        const QVariant result = TfrmAddress::GetAddress(f.dm, nullptr, "0120480401", "01");
        // Enter returns Alushta's code; Esc and the refused close leave the recorded place that
        // was passed in.
        QCOMPARE(result, chosen ? QVariant("0110300000") : QVariant("0120480401"));
    }

    // Typing "с.ай" in the tree finds с.Айвове below a district, expands its parent to show it,
    // and OK returns its code.
    void typingFindsAUnitDeepInTheTree()
    {
        PickerFixture f;
        f.whenShown<TfrmAddress>(
            [](TfrmAddress &form) {
                form.tlKOATUU->setFocus();
                typeText(form.tlKOATUU, "с.ай");
                QCOMPARE(focusedUnit(form.tlKOATUU), QString("с.Айвове"));
                QVERIFY(form.tlKOATUU->isExpanded(form.tlKOATUU->currentIndex().parent()));
                QVERIFY(form.btnOk->isEnabled());
            },
            [](TfrmAddress &form) { return form.btnOk; });
        QCOMPARE(TfrmAddress::GetAddress(f.dm, nullptr, QVariant(), "01"), QVariant("0120480401"));
    }

    void waitWindowShowsWhileThePreparationIsLong()
    {
        PickerFixture f;
        // The hook runs while the picker prepares its data and waits there until the fixture has
        // counted a created wait window.
        PickerForm::seams().duringPreparation = [&](PickerForm &) {
            QTRY_VERIFY(f.waitWindowsCreated() > 0); // the owner is busy; the window comes
        };
        // By the time the picker is shown, the wait window is gone again.
        f.whenShown<TfrmAddress>([&](TfrmAddress &) { QVERIFY(!f.dm.wtWait.Window()); },
                                 [](TfrmAddress &form) { return form.btnCancel; });
        TfrmAddress::GetAddress(f.dm, nullptr, QVariant(), "01");
        QVERIFY(f.waitWindowsCreated() > 0);
    }

    // A throw during preparation must leave GetAddress as an exception, with the wait window
    // hidden and no TfrmAddress left among the top-level widgets.
    void failedPreparationHidesTheWaitWindowAndFreesTheForm()
    {
        PickerFixture f;
        PickerForm::seams().duringPreparation = [](PickerForm &) {
            throw std::runtime_error("broken");
        };
        // QFAIL fails the test if a picker is ever shown after the failure.
        f.whenShown<TfrmAddress>([](TfrmAddress &) { QFAIL("shown after a failure"); },
                                 [](TfrmAddress &form) { return form.btnCancel; });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 TfrmAddress::GetAddress(f.dm, nullptr, QVariant(), "01"));
        QVERIFY(!f.dm.wtWait.Window());
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TfrmAddress *>(window));
    }
};

QTEST_MAIN(tst_TfrmAddress)
#include "tst_TfrmAddress.moc"
