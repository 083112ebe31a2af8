#pragma once

#include "waitwindow/WaitWindowGeometry.h"

#include <QColor>
#include <QFont>
#include <QImage>

// Everything one frame of the wait window shows.
struct WaitWindowLook {
    QSize size;
    TElementPos layout;
    QColor color;            // background
    QColor fontColor;        // text
    QColor captionColor;     // title strip
    QColor captionFontColor; // title text
    QFont font;
    QFont captionFont;
    QFont timerFont;
    QString text;
    QString caption;
    QString countdown; // empty: none
    QImage icon;       // empty: none
    int percent = -1;
    bool enabled = false;
    bool ctl3d = false;
    int stateButton = 0; // StatePressed | StateHot | StateDisabled
};

namespace WaitWindowPainter {

constexpr int StateDisabled = 0x100;
constexpr int StatePressed = 0x200;
constexpr int StateHot = 0x4000;

// Paints the whole window: bar, icon, button, caption, countdown, frame and background, text.
QImage paint(const WaitWindowLook &look);

// The picture a wait window shows when it has none of its own: an hourglass.
QImage defaultIcon(int size);

QString cancelText();

} // namespace WaitWindowPainter
