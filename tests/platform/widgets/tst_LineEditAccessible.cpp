#include "platform/widgets/LineEditAccessible.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

// A line edit as a screen reader reads it: Orca cuts the line it reads by the text's attribute
// runs, so a run must reach the end of the text, or the last character is lost.
class tst_LineEditAccessible : public QObject {
    Q_OBJECT

private slots:
    void theLineIsReadWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("digits") << "22";
        QTest::newRow("a street") << "Хрещатик";
        QTest::newRow("one letter") << "Ї";
    }

    void theLineIsReadWhole()
    {
        QFETCH(QString, typed);
        QLineEdit edit;
        LineEditAccessible::attach(&edit);
        edit.setText(typed);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.selectAll(); // as Tab leaves a filled field: all selected, the caret at the end
        QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(&edit)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), typed.size());
        QCOMPARE(text->cursorPosition(), typed.size());
        for (int offset = 0; offset < typed.size(); ++offset) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, typed.size());
        }
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAtOffset(typed.size() - 1, QAccessible::LineBoundary, &start, &end),
                 typed);
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), typed);
    }

    // What assistive technology and automation tools do through the interface: set the text,
    // move the caret, select; what the field hides stays hidden.
    void theFieldIsEditedThroughTheInterface()
    {
        QLineEdit edit;
        LineEditAccessible::attach(&edit);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(&edit);
        QCOMPARE(field->role(), QAccessible::EditableText);
        QVERIFY(field->state().editable);
        field->editableTextInterface()->replaceText(0, 0, "ліцей");
        QCOMPARE(edit.text(), QString("ліцей"));
        field->editableTextInterface()->insertText(0, "Наш ");
        field->editableTextInterface()->deleteText(4, 6);
        QCOMPARE(edit.text(), QString("Наш цей"));
        field->textInterface()->setSelection(0, 0, 3);
        QCOMPARE(edit.selectedText(), QString("Наш"));
        field->textInterface()->setCursorPosition(1);
        QCOMPARE(edit.cursorPosition(), 1);
        QCOMPARE(field->text(QAccessible::Value), QString("Наш цей"));
        edit.setEchoMode(QLineEdit::Password);
        QVERIFY(field->state().passwordEdit);
        QVERIFY(!field->text(QAccessible::Value).contains("Наш"));
    }
};

QTEST_MAIN(tst_LineEditAccessible)
#include "tst_LineEditAccessible.moc"
