#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// A window never larger than the free area of its screen (the screen less the desktop's panels)
// and never placed beyond it: with large text on a small screen its content scrolls instead,
// and its buttons stay where a person can reach them.
namespace ScreenFit {

// The free area of the screen the window is on, or of the screen it will open on.
QRect freeArea(const QWidget *window);

// `wanted`, no larger than the free area.
QSize bounded(const QWidget *window, const QSize &wanted);

// Moves the window to centre it on `centre`, pushed inside the free area where it would cross
// an edge.
void placeAround(QWidget *window, const QPoint &centre);

} // namespace ScreenFit
