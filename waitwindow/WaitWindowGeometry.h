#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

// The geometry and the small computations of the wait window, apart from any thread or window:
// where each element goes, how much of the bar is filled, what the countdown reads, how the
// flat frame is shaded.

// A rectangle as the window system gives it: right and bottom are one past the last pixel.
struct WinRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isEmpty() const { return right <= left || bottom <= top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    QRect toQRect() const { return QRect(left, top, width(), height()); }
    bool operator==(const WinRect &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct TElementPos {
    WinRect TextRect;
    WinRect IconRect;
    WinRect ProgressRect;
    WinRect CaptionRect;
    WinRect ButtonRect;
    WinRect Reserv; // the countdown
};

// What the layout depends on besides the client rectangle; text sizes are measured by the
// caller in the fonts it paints with.
struct WaitLayoutInput {
    int captionHeight = 0; // the small-caption height when there is a caption, else 0
    int iconSize = 32;
    int percent = -1;
    bool enabled = false;
    bool countdownRunning = false;
    QSize timerTextSize;  // of "00:00:00" in the timer font
    QSize buttonTextSize; // of "Отмена" in the text font
};

TElementPos CalcLayout(const WinRect &client, const WaitLayoutInput &input);

// Filled width of a bar whose inner width is given, for progress in tenths of a percent.
int progressFillWidth(int percent, int innerWidth);

// The countdown for `remainingMs` milliseconds left (start + total − now): empty once less than
// half a second is left of the last second, "SS" within the last minute, "NN:SS" within the last
// hour, "hh:NN:SS" above.
QString countdownText(qint64 remainingMs);

// The four rings of the flat frame, outermost first: the frame colour mixed into the
// background by 170, 127, 84 and 42 parts of 256.
QColor frameRingColour(const QColor &frame, const QColor &background, int ring);
