/*
 * Checks the school and territory pickers through their accessibility interfaces and the keyboard.
 * Each test gives PickerFixture::whenShown a callback that looks at the shown form and then a
 * button to press, and only then calls GetSchool or GetAddress, which runs the form through that
 * seam in place of a modal loop. The assertions inside the callback therefore run inside the
 * picker call, while values that a callback records are checked after the call returns. A fresh
 * PickerFixture in each test opens all tables and supplies a headless wait window.
 */
#include "pickers/SchoolList.h"
#include "pickers/TfrmAddress.h"
#include "pickers/TfrmSchool.h"
#include "pickers/UnitTree.h"
#include "platform/widgets/LookupComboBox.h"
#include "tests/pickers/PickerFixture.h"
#include "tests/support/AccessibleProbe.h"

#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace {

// Row names in row order; selected holds those names, in the same order, whose rows report the
// selected state.
struct Read {
    QStringList names;
    QStringList selected;
};

// What a screen reader reads in a list or tree: every row's name, and the rows marked selected.
Read readRows(QWidget *view)
{
    // Walks the view's direct accessible children by index; there is no null check, so the view
    // must have an accessible interface.
    Read read;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface *row = accessible->child(i);
        read.names << row->text(QAccessible::Name);
        if (row->state().selected)
            read.selected << read.names.last();
    }
    return read;
}

} // namespace

class tst_PickersAccessible : public QObject {
    Q_OBJECT

private slots:
    void schoolListReadsTheShownNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("starts");
        // Each row gives the filter text and the expected start of every listed name, in order;
        // "ліцей" matches nothing, so the list must be empty.
        QTest::newRow("nothing typed")
            << "" << QStringList{"Сімферопольська загальноосвітня", "Гімназія № 1"};
        QTest::newRow("filtered") << "гімназія" << QStringList{"Гімназія № 1"};
        QTest::newRow("nothing matches") << "ліцей" << QStringList{};
    }

    void schoolListReadsTheShownNames()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, starts);
        PickerFixture f;
        f.whenShown<TfrmSchool>(
            [&](TfrmSchool &form) {
                // The city is focused first so that the list holds its establishments before the
                // filter is typed.
                focusUnit(form.tlKOATUU, "м.Сімферополь");
                typeText(form.grdSchools->edFilter, typed);
                QListView *list = form.grdSchools->viewSchools;
                QCOMPARE(QAccessible::queryAccessibleInterface(list)->role(), QAccessible::List);
                const Read read = readRows(list);
                QCOMPARE(read.names.size(), starts.size());
                for (int i = 0; i < starts.size(); ++i)
                    QVERIFY2(read.names[i].startsWith(starts[i]), qPrintable(read.names[i]));
                // mid(0, 1) gives the first name, or an empty list when nothing is shown, so an
                // empty list must also report nothing selected.
                QCOMPARE(read.selected, read.names.mid(0, 1)); // the list stands on the first
            },
            [](TfrmSchool &form) { return form.btnCancel; });
        TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), "01", false);
    }

    void unitTreeReadsNamesWithTheFocusedUnitSelected_data()
    {
        QTest::addColumn<QString>("picker");
        // Both pickers are checked because each of them has its own tlKOATUU tree.
        QTest::newRow("territory picker") << "address";
        QTest::newRow("school picker") << "school";
    }

    void unitTreeReadsNamesWithTheFocusedUnitSelected()
    {
        QFETCH(QString, picker);
        PickerFixture f;
        const auto look = [](UnitTree *tree) {
            focusUnit(tree, "Бахчисарайський район");
            QCOMPARE(QAccessible::queryAccessibleInterface(tree)->role(), QAccessible::Tree);
            const Read read = readRows(tree);
            // Only the focused unit is read as selected, and it must be there, so the indexOf
            // below does not return -1.
            QCOMPARE(read.selected, QStringList{"Бахчисарайський район"});
            // The district is open: its units follow it, read by their names, not their codes.
            const int district = int(read.names.indexOf("Бахчисарайський район"));
            // At least one row must follow the district, so its units are exposed while it is
            // open.
            QVERIFY(district + 1 < read.names.size());
            // No row may read as empty or start with a digit.
            for (const QString &name : read.names)
                QVERIFY2(!name.isEmpty() && !name.front().isDigit(), qPrintable(name));
        };
        if (picker == "address") {
            f.whenShown<TfrmAddress>([&](TfrmAddress &form) { look(form.tlKOATUU); },
                                     [](TfrmAddress &form) { return form.btnCancel; });
            TfrmAddress::GetAddress(f.dm, nullptr, QVariant(), "01");
        } else {
            f.whenShown<TfrmSchool>([&](TfrmSchool &form) { look(form.tlKOATUU); },
                                    [](TfrmSchool &form) { return form.btnCancel; });
            TfrmSchool::GetSchool(f.dm, nullptr, QVariant(), "01", false);
        }
    }

    // Each step down the region list rebuilds the tree with the controls disabled; the keyboard
    // stays in the list, so that the next key goes on down it.
    void regionListKeepsTheKeyboard()
    {
        PickerFixture f;
        QStringList regions;
        QWidget *focusAfter = nullptr;
        f.whenShown<TfrmAddress>(
            [&](TfrmAddress &form) {
                // The form is made the active window so that focus and key events reach it under
                // the test.
                QApplication::setActiveWindow(&form);
                form.lcbRegions->setFocus();
                for (int press = 0; press < 2; ++press) {
                    // Each Down goes to whatever holds focus at that moment; if rebuilding the
                    // tree moved focus away, the second press would miss the list and the region
                    // would not change.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                    regions << form.lcbRegions->currentText();
                }
                focusAfter = QApplication::focusWidget();
                QCOMPARE(focusAfter, form.lcbRegions);
            },
            [](TfrmAddress &form) { return form.btnCancel; });
        TfrmAddress::GetAddress(f.dm, nullptr, QVariant(), "01");
        // Checked after GetAddress returns, as the lambda ran inside it.
        QCOMPARE(regions.size(), 2);
        QVERIFY(regions[0] != regions[1]);
    }

    // The keyboard starts where choosing starts; Enter chooses only a row someone aimed at.
    // `keys` are pressed where the keyboard is, one a character: d Down, e Enter.
    void enterChoosesOnlyAnAimedRow_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QVariant>("openedOn");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("startsIn");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QVariant>("chosen");
        const QVariant none;
        // Identifiers as they are used below: first is chosen by the second Enter, second by
        // Enter, Down, Enter, and earlier is the value the picker is opened on.
        const QVariant first("{3F1C7D20-5B8E-4A61-9C02-7E4D2A10B001}");
        const QVariant second("{3F1C7D20-5B8E-4A61-9C02-7E4D2A10B002}");
        const QVariant earlier("{3F1C7D20-5B8E-4A61-9C02-7E4D2A10B003}");
        // The school picker opens with the keyboard in the filter (the city is then found in the
        // tree, its first establishment standing in the list); the territory picker with the
        // keyboard in the tree, on the region.
        QTest::newRow("school: Enter at once chooses nothing") << "school" << none << "e"
                                                               << "edFilter" << false << none;
        // The first Enter carries the keyboard from the filter to the list; only the second one
        // chooses.
        QTest::newRow("school: the second Enter chooses the row it brought the keyboard to")
            << "school" << none << "ee"
            << "edFilter" << true << first;
        QTest::newRow("school: a row moved to") << "school" << none << "ede"
                                                << "edFilter" << true << second;
        QTest::newRow("school: opened on an earlier choice") << "school" << earlier << "e"
                                                             << "edFilter" << true << earlier;
        QTest::newRow("territory: Enter at once chooses nothing") << "address" << none << "e"
                                                                  << "tlKOATUU" << false << none;
        // Opened on an earlier unit, one Enter chooses that unit.
        QTest::newRow("territory: opened on an earlier choice")
            << "address" << QVariant("0110300000") << "e"
            << "tlKOATUU" << true << QVariant("0110300000");
    }

    void enterChoosesOnlyAnAimedRow()
    {
        QFETCH(QString, picker);
        QFETCH(QVariant, openedOn);
        QFETCH(QString, keys);
        QFETCH(QString, startsIn);
        QFETCH(bool, closes);
        QFETCH(QVariant, chosen);
        PickerFixture f;
        QString started;
        bool open = true;
        // Shared by both pickers; it records the object name of the focused widget before any key
        // is pressed, which is then compared with startsIn.
        const auto press = [&](PickerForm &form) {
            QApplication::setActiveWindow(&form);
            QVERIFY(QTest::qWaitForWindowActive(&form));
            started = QApplication::focusWidget()->objectName();
            // The establishments are listed for a unit: the city is found in the tree first.
            if (auto *school = qobject_cast<TfrmSchool *>(&form); school && openedOn.isNull()) {
                school->tlKOATUU->setFocus();
                focusUnit(school->tlKOATUU, "м.Сімферополь");
                school->grdSchools->edFilter->setFocus();
            }
            // 'd' sends Down and any other character sends Return.
            for (const QChar key : keys)
                QTest::keyClick(QApplication::focusWidget(),
                                key == 'd' ? Qt::Key_Down : Qt::Key_Return);
            // Still visible after the keys means Enter did not close the form.
            open = form.isVisible();
        };
        QVariant result;
        if (picker == "school") {
            // Returns nullptr once Enter has closed the form, so whenShown clicks nothing and
            // form.result() reports the Enter outcome.
            f.whenShown<TfrmSchool>(press, [](TfrmSchool &form) {
                return form.isVisible() ? form.btnCancel : nullptr;
            });
            result = TfrmSchool::GetSchool(f.dm, nullptr, openedOn, "01", false);
        } else {
            f.whenShown<TfrmAddress>(press, [](TfrmAddress &form) {
                return form.isVisible() ? form.btnCancel : nullptr;
            });
            result = TfrmAddress::GetAddress(f.dm, nullptr, openedOn, "01");
        }
        QCOMPARE(started, startsIn);
        QCOMPARE(!open, closes);
        // Closed: the chosen value; cancelled: the value it was opened on, which is an empty
        // string when that value is null.
        QCOMPARE(result.toString(), closes ? chosen.toString() : openedOn.toString());
    }

    void tabGoesRoundThePicker_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QStringList>("chain");
        // Expected accessible names in Tab order, starting at the tree's label.
        QTest::newRow("territory picker")
            << "address"
            << QStringList{
                   "Виберіть регіон:", "Укажіть назву міста, району міста, району, села, селища",
                   "Обрати", "Відмовитися"};
        QTest::newRow("school picker")
            << "school"
            << QStringList{"Оберіть місцезнаходження навчального закладу", "Пошук за назвою",
                           "Навчальний заклад", "Обрати", "Відмовитися"};
    }

    void tabGoesRoundThePicker()
    {
        QFETCH(QString, picker);
        QFETCH(QStringList, chain);
        PickerFixture f;
        QStringList visited;
        QStringList unnamed;
        const auto look = [&](PickerForm &form, UnitTree *tree) {
            // A unit that can be chosen, so that "Обрати" is on the way.
            focusUnit(tree, "м.Бахчисарай");
            tree->setFocus();
            visited = AccessibleProbe::tabChain(&form);
            unnamed = AccessibleProbe::unnamedControls(&form);
        };
        f.lookAtPicker(picker == "school", look);
        // The visited names are compared from the chain's first name on, so where Tab started does
        // not matter.
        QCOMPARE(AccessibleProbe::fromFirst(visited, chain.first()).join(" | "), chain.join(" | "));
        // Every control must have an accessible name.
        QCOMPARE(unnamed.join(", "), QString());
    }
};

QTEST_MAIN(tst_PickersAccessible)
#include "tst_PickersAccessible.moc"
