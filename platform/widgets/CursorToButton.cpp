/*
 * Moves the pointer to the button's centre, in global screen coordinates; a null button is
 * ignored.
 */
#include "platform/widgets/CursorToButton.h"

#include <QAbstractButton>
#include <QCursor>

void MoveCursorToButton(QAbstractButton *button)
{
    if (!button)
        return;
    QCursor::setPos(button->mapToGlobal(QPoint(button->width() / 2, button->height() / 2)));
}
