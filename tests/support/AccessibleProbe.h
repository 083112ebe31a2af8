#pragma once

// What a screen reader and a keyboard user find in a window: the names of the controls the Tab
// key visits, in order, and the controls it visits that have no name to read.

#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace AccessibleProbe {

// What a screen reader reads as the control's name. On Linux Qt names a drop-down list by its
// value and points to its label by a relation, which is what the reader then reads; a list
// with no label is read by its name, which names nothing when it is the value.
inline QString nameOf(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        return {};
    if (accessible->role() != QAccessible::ComboBox)
        return accessible->text(QAccessible::Name).trimmed();
    const auto labels = accessible->relations(QAccessible::Label);
    if (!labels.isEmpty())
        return labels.first().first->text(QAccessible::Name).trimmed();
    const QString name = accessible->text(QAccessible::Name).trimmed();
    return name == accessible->text(QAccessible::Value).trimmed() ? QString() : name;
}

// The texts of the labels tied to the control, in order: a screen reader names the control by
// the first, and reads none of them again with the panels around it (as it reads a label tied
// to nothing).
inline QStringList labelsOf(QWidget *widget)
{
    QStringList texts;
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget))
        for (const auto &[label, relation] : accessible->relations(QAccessible::Label))
            texts << label->text(QAccessible::Name).simplified();
    return texts;
}

// The widget's place in the window, by object names, for messages about unnamed controls.
inline QString pathOf(QWidget *widget)
{
    QStringList names;
    for (QWidget *at = widget; at && !at->isWindow(); at = at->parentWidget())
        names.prepend(at->objectName().isEmpty()
                          ? QString::fromLatin1(at->metaObject()->className())
                          : at->objectName());
    return names.join(QLatin1Char('/'));
}

// Presses Tab from the control that has the focus until the focus comes back to a control it
// visited (or after `limit` presses) and returns the names of the ring of controls that Tab goes
// round, starting where the walk entered it.
inline QStringList tabChain(QWidget *window, int limit = 80)
{
    QApplication::setActiveWindow(window);
    QList<QWidget *> visited;
    for (QWidget *at = QApplication::focusWidget(); at && visited.size() < limit;
         at = QApplication::focusWidget()) {
        const qsizetype seen = visited.indexOf(at);
        if (seen >= 0) {
            visited = visited.mid(seen);
            break;
        }
        visited << at;
        QTest::keyClick(at, Qt::Key_Tab);
    }
    QStringList names;
    for (QWidget *widget : visited)
        names << nameOf(widget);
    return names;
}

// The controls that the Tab key reaches in the window and that a screen reader cannot name.
inline QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const bool reached = widget->isVisibleTo(window) && widget->isEnabled()
                             && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
        if (reached && nameOf(widget).isEmpty())
            unnamed << pathOf(widget);
    }
    return unnamed;
}

// The chain turned so that it starts at `first`: Tab goes round, so where a walk starts does not
// matter. Empty when `first` is not in the chain.
inline QStringList fromFirst(const QStringList &chain, const QString &first)
{
    const qsizetype at = chain.indexOf(first);
    return at < 0 ? QStringList() : chain.mid(at) + chain.mid(0, at);
}

} // namespace AccessibleProbe
