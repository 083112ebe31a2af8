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
    return found == roles().cend() ? nullptr
                                   : new QAccessibleWidget(static_cast<QWidget *>(object), *found);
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
