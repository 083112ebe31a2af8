/*
 * Finds the free area of the window's screen, or of the primary screen, and uses it to cap a
 * wanted size, less the window's frame, and to pull a centred frame inside it; an empty area
 * leaves both unchanged.
 */
#include "platform/widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenFit {

QRect freeArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize bounded(const QWidget *window, const QSize &wanted)
{
    const QRect free = freeArea(window);
    // The frame the window manager adds around a framed window counts too, once it is known.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    return free.isEmpty() ? wanted : wanted.boundedTo(free.size() - frame);
}

void placeAround(QWidget *window, const QPoint &centre)
{
    const QRect free = freeArea(window);
    QRect placed = window->frameGeometry();
    placed.moveCenter(centre);
    if (!free.isEmpty()) {
        // Right and bottom are pulled in first, then left and top, so a frame larger than the area
        // still keeps its top-left corner visible.
        placed.moveRight(qMin(placed.right(), free.right()));
        placed.moveBottom(qMin(placed.bottom(), free.bottom()));
        placed.moveLeft(qMax(placed.left(), free.left()));
        placed.moveTop(qMax(placed.top(), free.top()));
    }
    window->move(placed.topLeft());
}

} // namespace ScreenFit
