#include "platform/widgets/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

QHash<const QObject *, QAccessible::Role> &roles()
{
    static QHash<const QObject *, QAccessible::Role> instance;
    return instance;
}

QAccessibleInterface *withRole(const QString &, QObject *object)
{
    const auto found = roles().constFind(object);
    // A widget is still asked for while it is being destroyed; past its widget part it is none.
    auto *widget = qobject_cast<QWidget *>(object);
    return found == roles().cend() || !widget ? nullptr : new QAccessibleWidget(widget, *found);
}

} // namespace

namespace AccessibleRole {

void set(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(withRole);
        return true;
    }();
    Q_UNUSED(installed);
    roles().insert(widget, role);
    QObject::connect(widget, &QObject::destroyed, [widget] { roles().remove(widget); });
    // While a screen reader listens, the widget's making already made an interface of its class.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace AccessibleRole
