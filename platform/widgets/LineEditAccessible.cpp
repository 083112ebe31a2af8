/*
 * Serves the line edits passed to attach through its own accessibility interface in place of Qt's.
 * attach installs the factory once, marks the edit with a dynamic property and deletes any
 * interface Qt already made, so that the next query reaches the factory. The factory builds a
 * LineEditInterface only for marked line edits. That interface reads shownText, which is the real
 * text in Normal echo mode and the display text otherwise. It edits by setting the whole text
 * again and reports one attribute run over all of it.
 */
#include "platform/widgets/LineEditAccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

class LineEditInterface final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit LineEditInterface(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {}

    // The text and editable-text interfaces are this same object; every other interface type is
    // answered by QAccessibleWidget.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The shown text answers only Value; an empty answer falls back to the widget's own text for
    // that kind, and an empty Description falls back to the placeholder.
    QString text(QAccessible::Text kind) const override
    {
        QString shown;
        if (kind == QAccessible::Value)
            shown = shownText();
        if (shown.isEmpty())
            shown = QAccessibleWidget::text(kind);
        if (shown.isEmpty() && kind == QAccessible::Description)
            shown = edit()->placeholderText();
        return shown;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        // Any echo mode other than Normal counts as a password field, NoEcho and
        // PasswordEchoOnEdit included.
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The text: what the field shows (masked where it hides what was typed).
    QString text(int start, int end) const override { return shownText().mid(start, end - start); }
    int characterCount() const override { return int(shownText().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // One run without attributes over the whole text.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // A line edit holds one selection, so only index 0 has one. The end is derived from the
    // selected text's length: a selection starting at 2 over "abc" gives 2..5, and no selection
    // gives 0..0.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *start = edit()->selectionStart();
        *end = *start + int(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // Adding replaces the single selection rather than adding a second.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    // QLineEdit takes a start and a length, so 3..7 becomes setSelection(3, 4).
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }

    // Offset 2 in "abcd" gives x = contents left + width of "ab", a box as wide as 'c' and as high
    // as the contents. An offset outside the text gives an empty rect.
    QRect characterRect(int offset) const override
    {
        // Measured from the start of the shown text: a text scrolled sideways is placed as if
        // it were not, which only a magnifier following the caret would notice.
        const QString shown = shownText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect contents = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        const int x = contents.left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(x, contents.top(), metrics.horizontalAdvance(shown.at(offset)),
                          contents.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    // The point comes in screen coordinates and is mapped into the edit before asking for the
    // caret position.
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    // Only the start is used: placing the caret there lets the line edit scroll it into view.
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }

    // Editing, as Qt's own interface edits: the field's text is set whole.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    // Works on the real text, not the masked one. For "Kyiv", replaceText(1, 3, "X") replaces 2
    // characters at 1, giving "KXv".
    void replaceText(int start, int end, const QString &text) override
    {
        edit()->setText(edit()->text().replace(start, end - start, text));
    }

private:
    // The cast holds because the constructor is only ever given a QLineEdit.
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
    QString shownText() const
    {
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText();
    }
};

// The dynamic property that marks a line edit as served here; the factory checks it.
const char *const kAttached = "kadoLineEditAccessible";

// Returning null for unmarked objects leaves them to the other factories and to Qt's default
// interface.
QAccessibleInterface *lineEditInterface(const QString &, QObject *object)
{
    // Past its line-edit part (while it is destroyed) the widget is no line edit any more.
    auto *edit = qobject_cast<QLineEdit *>(object);
    return edit && edit->property(kAttached).toBool() ? new LineEditInterface(edit) : nullptr;
}

} // namespace

void LineEditAccessible::attach(QLineEdit *edit)
{
    // The static's initializer runs only on the first call, so the factory is installed once
    // however many edits attach.
    static const bool installed = [] {
        QAccessible::installFactory(lineEditInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // The mark is set before the old interface is dropped, so the query that follows already finds
    // it.
    edit->setProperty(kAttached, true);
    // While a screen reader listens, the field's making already made Qt's interface.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(edit);
    // An interface of ours is kept. Qt's is deleted so that the next query goes through the
    // factory.
    if (made && !dynamic_cast<LineEditInterface *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
