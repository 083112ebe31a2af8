#pragma once

#include <QImage>
#include <QRect>

// The program's icon is the badge at the left of the emblem (the blue square with the rhombus),
// without the lettering beside it, so that the menu shows the same mark as the loading screen.
namespace AppIcon {

// The badge: the first run of columns, from the left, that hold a visible pixel, trimmed to the
// rows those columns use. Empty when the picture has no visible pixel.
QRect badgeRect(const QImage &emblem);

// The badge centred on a transparent square of size x size pixels, keeping its proportions.
QImage render(const QImage &emblem, int size);

} // namespace AppIcon
