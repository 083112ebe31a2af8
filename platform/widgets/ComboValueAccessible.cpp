#include "platform/widgets/ComboValueAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

class ComboAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboAccessible(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The list inside is the one child, open or not.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        // A list that names itself (it has no label beside it) is read by that name, or a
        // screen reader would read the value twice, as the name and as the value.
        if (kind == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        // Otherwise as Qt has it on Linux: the name is the value; the label is related to it.
        if ((kind == QAccessible::Name || kind == QAccessible::Value) && !value().isEmpty())
            return value();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.expandable = true;
        shown.expanded = combo()->view()->isVisible();
        return shown;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The value as text that can be read, not edited: no caret, no selection.
    QString text(int start, int end) const override { return value().mid(start, end - start); }
    int characterCount() const override { return int(value().size()); }
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
    QString value() const { return combo()->currentText(); }
};

// Marks the drop-downs attached; the toolkit's own drop-downs keep Qt's interface unless one is
// attached (the print dialog's list of printers is).
const char *const kOffersValue = "kadoOffersValueAsText";

QAccessibleInterface *comboWithValue(const QString &, QObject *object)
{
    // Past its drop-down part (while it is destroyed) the widget is no drop-down any more.
    auto *combo = qobject_cast<QComboBox *>(object);
    return combo && combo->property(kOffersValue).toBool() && !combo->isEditable()
               ? new ComboAccessible(combo)
               : nullptr;
}

} // namespace

void ComboValueAccessible::attach(QComboBox *combo)
{
    static const bool installed = [] {
        QAccessible::installFactory(comboWithValue);
        return true;
    }();
    Q_UNUSED(installed);
    combo->setProperty(kOffersValue, true);
    // While a screen reader listens, the drop-down's making already made Qt's interface.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(combo);
    if (made && !made->textInterface())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
