#include "platform/widgets/HeldEnterActsOnce.h"

#include <QKeyEvent>

bool HeldEnterActsOnce::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // An accepted override keeps the repeat from triggering a shortcut as well.
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
