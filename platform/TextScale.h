#pragma once

#include <QFont>

// The windows were drawn for text at 96 dpi and their sizes are given in those pixels. A desktop
// set to larger text reports more logical dots per inch (scaling otherwise off); a dense screen
// scaled by the toolkit keeps 96 and raises the device-pixel ratio instead. Fonts named here in
// points follow the desktop's text, and spaces meant to hold text grow by the same factor.
namespace TextScale {

// How much larger the desktop's text is than the design's: 1 at 96 dpi, 1.5 at 144; never less
// than 1, so a desktop with smaller text keeps the design's sizes.
qreal factor();

// A design size in pixels grown with the desktop's text.
int grown(int designPixels);
QSize grown(QSize designSize);

// The font at the size the design gave in pixels, as points, so that it follows the desktop.
QFont sizedAs(QFont font, int designPixels);

} // namespace TextScale
