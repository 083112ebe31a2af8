/*
 * Presents the wait window's owner to assistive technology as a progress bar with no children,
 * parented to the application. Its name is the owner's text, and it is busy exactly while the
 * owner is busy. A factory installed once maps any TCWindowThread to this interface. busyChanged
 * and textChanged send the events that make screen readers look again.
 */
#include "waitwindow/WaitWindowAccessible.h"

#include "waitwindow/TCWindowThread.h"

#include <QAccessibleObject>
#include <QGuiApplication>

namespace {

class WaitWindowInterface final : public QAccessibleObject {
public:
    explicit WaitWindowInterface(TCWindowThread *owner)
        : QAccessibleObject(owner)
    {}

    // object() is the owner passed to the constructor, so the downcast holds.
    TCWindowThread &owner() const { return *static_cast<TCWindowThread *>(object()); }

    // The program itself is the nearest thing on screen that owns the window.
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // Only the name is given: the owner's text, the message the window shows.
        return t == QAccessible::Name ? owner().Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::ProgressBar; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Busy and invisible are always opposite: while the owner is not busy, the indicator is
        // reported hidden.
        const bool up = owner().Busy();
        state.busy = up;
        state.invisible = !up;
        return state;
    }
};

QAccessibleInterface *ownerInterface(const QString &, QObject *object)
{
    auto *owner = qobject_cast<TCWindowThread *>(object);
    return owner ? new WaitWindowInterface(owner) : nullptr;
}

} // namespace

namespace WaitWindowAccessible {

void install()
{
    // A function-local static runs the installation once, even if install is called from several
    // threads.
    static const bool installed = [] {
        QAccessible::installFactory(ownerInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void busyChanged(TCWindowThread &owner)
{
    // Show or hide follows the owner's current Busy. Then a state change on the busy flag tells
    // readers to query state() again.
    QAccessibleEvent shown(&owner,
                           owner.Busy() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&shown);
    QAccessible::State busy;
    busy.busy = true;
    QAccessibleStateChangeEvent changed(&owner, busy);
    QAccessible::updateAccessibility(&changed);
}

void textChanged(TCWindowThread &owner)
{
    // Name changes are announced only while the indicator is shown.
    if (!owner.Busy())
        return;
    QAccessibleEvent named(&owner, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

} // namespace WaitWindowAccessible
