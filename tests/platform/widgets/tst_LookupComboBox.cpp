#include "platform/widgets/LookupComboBox.h"

#include "platform/MemTable.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

// What a screen reader is told of a drop-down: as many items as the list has rows, and the row
// the closed list shows as its value.
class tst_LookupComboBox : public QObject {
    Q_OBJECT

    std::unique_ptr<MemTable> categories()
    {
        auto table = std::make_unique<MemTable>(
            "categories", QVector<FieldDef>{{"ID", FieldType::Integer, 0},
                                            {"Name", FieldType::String, 50},
                                            {"Short", FieldType::String, 20},
                                            {"Desc", FieldType::String, 100}});
        table->setContentLoader([](const MemTable &) {
            return QVector<MemTable::Row>{{101, "Випускник", "вип.", "цього року"},
                                          {102, "Учень", "уч.", "училища"},
                                          {109, "Інший", "ін.", "попередніх років"}};
        });
        table->open();
        return table;
    }

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void theOpenListCountsRowsNotFields_data()
    {
        QTest::addColumn<bool>("twoLines");
        QTest::newRow("one line") << false;
        QTest::newRow("with a second line") << true;
    }

    void theOpenListCountsRowsNotFields()
    {
        QFETCH(bool, twoLines);
        auto table = categories();
        LookupComboBox combo(*table, "ID", "Name");
        if (twoLines)
            combo.showSecondLine("Desc", 200);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_F4);
        QTRY_VERIFY(combo.view()->isVisible());
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(combo.view());
        QVERIFY(list);
        QCOMPARE(list->childCount(), 3);
        QCOMPARE(list->child(2)->text(QAccessible::Name), QString("Інший"));
        QTest::keyClick(combo.view(), Qt::Key_Escape);
    }

    void theClosedListTellsItsRowAsValue()
    {
        auto table = categories();
        LookupComboBox combo(*table, "ID", "Name");
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.setFocus();
        combo.setKeyValue(101);
        QTest::keyClick(&combo, Qt::Key_Down);
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(&combo);
        QCOMPARE(box->text(QAccessible::Value), QString("Учень"));
        QCOMPARE(combo.keyValue(), QVariant(102));
        // The reader takes the value from the selected row of the (closed) list.
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(combo.view());
        QStringList selected;
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->state().selected)
                selected << list->child(i)->text(QAccessible::Name);
        QCOMPARE(selected, QStringList{"Учень"});
    }

    // A screen reader reads a drop-down's value, as the keyboard arrives on it, from its text:
    // the row it shows, nothing while it shows none, still a drop-down with its list inside.
    void theListArrivedAtOffersItsValueAsText_data()
    {
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("shownAfterUp");
        QTest::newRow("a row") << QVariant(109) << "Інший"
                               << "Учень";
        QTest::newRow("none yet") << QVariant() << ""
                                  << "";
    }

    void theListArrivedAtOffersItsValueAsText()
    {
        QFETCH(QVariant, key);
        QFETCH(QString, shown);
        QFETCH(QString, shownAfterUp);
        auto table = categories();
        QWidget form;
        auto *before = new QLineEdit(&form);
        auto *combo = new LookupComboBox(*table, "ID", "Name", &form);
        combo->move(0, 40);
        combo->setKeyValue(key);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(combo->hasFocus());
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(combo);
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QVERIFY(box->state().expandable && !box->state().expanded);
        QCOMPARE(box->childCount(), 1);
        QCOMPARE(box->child(0)->object(), combo->view());
        QAccessibleTextInterface *text = box->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), shown);
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(text->text(0, text->characterCount()), shownAfterUp);
    }

    // A screen reader says a drop-down's label (or, without one, its name), then its value. A
    // list that has no label beside it names itself: its name must not be its value, which
    // would be read twice with nothing of what the list is for.
    void aListWithoutALabelIsReadByItsOwnName()
    {
        auto table = categories();
        LookupComboBox combo(*table, "ID", "Name");
        combo.setAccessibleName("Фізика: мова складання тесту");
        combo.setKeyValue(109);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(&combo);
        QCOMPARE(box->text(QAccessible::Name), QString("Фізика: мова складання тесту"));
        QCOMPARE(box->text(QAccessible::Value), QString("Інший"));
        QVERIFY(box->relations(QAccessible::Label).isEmpty());
    }
};

QTEST_MAIN(tst_LookupComboBox)
#include "tst_LookupComboBox.moc"
