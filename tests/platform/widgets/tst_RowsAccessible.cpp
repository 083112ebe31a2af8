/*
 * Builds a model of three regions, the second holding two units, where each row has a key, a name
 * and a raw-text cell. It shows the model in a table, tree or list view exposed through
 * RowsAccessible::expose, with column 1 as the name column. Tests then read the view's accessible
 * interface: its children are the visible rows named by column 1 alone, each with an item role,
 * parent and index. They also check the selected state, from the current row or a custom rule, the
 * press and toggle actions, and how the children track model changes. Finally, a focused view
 * destroyed inside its window must be handled correctly.
 */
#include "platform/widgets/RowsAccessible.h"

#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeView>

// A table like ours: a key column and a raw text column that the eye never sees, and the name
// in between. Three regions, the second with two units under it.
class tst_RowsAccessible : public QObject {
    Q_OBJECT

    QStandardItemModel m_model;

    // The third cell wraps the name in RTF-like text, so a name taken from the wrong column would
    // fail the comparisons.
    static QList<QStandardItem *> row(const QString &key, const QString &name)
    {
        return {new QStandardItem(key), new QStandardItem(name),
                new QStandardItem(QStringLiteral("{\\rtf1 ") + name + QLatin1Char('}'))};
    }

    // Returns the accessible names of the view's children in order, which are the rows the view
    // shows.
    static QStringList names(QAccessibleInterface *view)
    {
        QStringList shown;
        for (int i = 0; i < view->childCount(); ++i)
            shown << view->child(i)->text(QAccessible::Name);
        return shown;
    }

    // The view as the tests of this file need it: made, filled, shown, its key and raw text
    // columns hidden where it has columns.
    std::unique_ptr<QAbstractItemView> makeView(const QString &kind)
    {
        // The view does not own m_model; the model is a member and outlives every view made here.
        std::unique_ptr<QAbstractItemView> view;
        if (kind == QLatin1String("table")) {
            auto *table = new QTableView;
            view.reset(table);
            table->setModel(&m_model);
            // Hiding the key and raw-text columns leaves the name column as the only visible one.
            table->setColumnHidden(0, true);
            table->setColumnHidden(2, true);
            RowsAccessible::expose(table, 1, QAccessible::List);
        } else if (kind == QLatin1String("tree")) {
            auto *tree = new QTreeView;
            view.reset(tree);
            tree->setModel(&m_model);
            tree->setColumnHidden(0, true);
            tree->setColumnHidden(2, true);
            RowsAccessible::expose(tree, 1, QAccessible::Tree);
        } else {
            auto *list = new QListView;
            view.reset(list);
            list->setModel(&m_model);
            // The list shows column 1. Hiding row 2 leaves two names, as the list case expects.
            list->setModelColumn(1);
            list->setRowHidden(2, true); // as the filter row of the school list hides rows
            RowsAccessible::expose(list, 1, QAccessible::List);
        }
        view->resize(300, 300);
        view->show();
        return view;
    }

private slots:
    void init()
    {
        // The model is rebuilt before each test, because one test removes a row and another
        // expands a region.
        m_model.clear();
        m_model.appendRow(row("01", "Автономна Республіка Крим"));
        m_model.appendRow(row("05", "Вінницька область"));
        m_model.appendRow(row("07", "Волинська область"));
        // These units sit under Вінницька область and show up as rows only when it is expanded.
        m_model.item(1)->appendRow(row("0510100000", "м.Вінниця"));
        m_model.item(1)->appendRow(row("0520200000", "Барський район"));
    }

    void rowsAreReadByTheirNamesOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("expandSecond");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("itemRole");
        QTest::addColumn<QStringList>("expected");

        const QStringList regions{"Автономна Республіка Крим", "Вінницька область",
                                  "Волинська область"};
        QTest::newRow("table") << "table" << false << int(QAccessible::List)
                               << int(QAccessible::ListItem) << regions;
        QTest::newRow("collapsed tree")
            << "tree" << false << int(QAccessible::Tree) << int(QAccessible::TreeItem) << regions;
        // In an expanded tree, children follow right after their parent: 3 regions plus 2 units
        // gives 5 names.
        QTest::newRow("expanded tree")
            << "tree" << true << int(QAccessible::Tree) << int(QAccessible::TreeItem)
            << QStringList{"Автономна Республіка Крим", "Вінницька область", "м.Вінниця",
                           "Барський район", "Волинська область"};
        QTest::newRow("list with a filtered row")
            << "list" << false << int(QAccessible::List) << int(QAccessible::ListItem)
            << QStringList{"Автономна Республіка Крим", "Вінницька область"};
    }

    void rowsAreReadByTheirNamesOnly()
    {
        QFETCH(QString, kind);
        QFETCH(bool, expandSecond);
        QFETCH(int, role);
        QFETCH(int, itemRole);
        QFETCH(QStringList, expected);

        auto view = makeView(kind);
        // Only the tree rows set expandSecond, so the cast matches the view that was made.
        if (expandSecond)
            static_cast<QTreeView *>(view.get())->expand(m_model.index(1, 0));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view.get());
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(names(accessible), expected);
        // Each child must report the item role, point back to the view's interface as its parent
        // and be found at its own index.
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface *item = accessible->child(i);
            QCOMPARE(int(item->role()), itemRole);
            QCOMPARE(item->parent(), accessible);
            QCOMPARE(accessible->indexOfChild(item), i);
        }
    }

    void currentRowIsSelected_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("table") << "table";
        QTest::newRow("tree") << "tree";
        QTest::newRow("list") << "list";
    }

    void currentRowIsSelected()
    {
        QFETCH(QString, kind);
        auto view = makeView(kind);
        // The current index is on row 1's name cell, so child 1 is selected and child 0 is not.
        view->setCurrentIndex(m_model.index(1, 1));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view.get());
        QVERIFY(!accessible->child(0)->state().selected);
        QVERIFY(accessible->child(1)->state().selected);
    }

    void ownRuleMarksTheCurrentRow()
    {
        QTableView view;
        view.setModel(&m_model);
        // The rule marks a row as current when its key cell reads 07, the third region. So child 2
        // is selected even though the view's current index is on row 0.
        RowsAccessible::expose(&view, 1, QAccessible::List, [](const QModelIndex &row) {
            return row.siblingAtColumn(0).data().toString() == QLatin1String("07");
        });
        view.setCurrentIndex(m_model.index(0, 1));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(!accessible->child(0)->state().selected);
        QVERIFY(accessible->child(2)->state().selected);
    }

    void pressMakesTheRowCurrentAndToggleOpensIt()
    {
        auto view = makeView(QStringLiteral("tree"));
        auto *tree = static_cast<QTreeView *>(view.get());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(tree);
        // Child 1 is the only region with units, so it is expandable and starts collapsed.
        QAccessibleInterface *region = accessible->child(1);
        QVERIFY(region->state().expandable);
        QVERIFY(region->state().collapsed);
        QAccessibleActionInterface *actions = region->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(tree->isExpanded(m_model.index(1, 0)));
        // After toggling, the two units join the three regions, giving 5 children.
        QCOMPARE(accessible->childCount(), 5);
        // Press makes row 1 the view's current row, which then shows as selected.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tree->currentIndex().row(), 1);
        QVERIFY(region->state().selected);
    }

    // A view that holds the keyboard when it is destroyed hands the focus back from inside its
    // destructor, when it is a view no longer: its interface must not take it for one (the
    // sanitizers' build stops on such a cast).
    void focusedViewDestroyedInsideItsWindow_data() { currentRowIsSelected_data(); }

    void focusedViewDestroyedInsideItsWindow()
    {
        QFETCH(QString, kind);
        QWidget window;
        auto *field = new QLineEdit(&window);
        auto view = makeView(kind);
        // The window becomes the Qt parent, but the unique_ptr still owns the view, so reset
        // destroys it while the window stays alive.
        view->setParent(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view.get());
        // Asking for the child count builds the row interfaces before the view is destroyed.
        QVERIFY(accessible->childCount() > 0);
        view.reset();
        // After destruction, focus may return to the field or go nowhere, but not to the dead
        // view.
        QVERIFY(!window.focusWidget() || window.focusWidget() == field);
    }

    void rowsFollowTheModel()
    {
        auto view = makeView(QStringLiteral("table"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view.get());
        QCOMPARE(accessible->childCount(), 3);
        // The same interface, without a new query, must drop the removed first region.
        m_model.removeRow(0);
        QCOMPARE(names(accessible), (QStringList{"Вінницька область", "Волинська область"}));
    }
};

QTEST_MAIN(tst_RowsAccessible)
#include "tst_RowsAccessible.moc"
