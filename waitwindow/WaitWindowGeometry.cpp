/*
 * Lays out the wait window's elements in client coordinates and computes the bar fill, countdown
 * text and frame shading. CalcLayout places the caption first; the icon, countdown, button, bar
 * and text then follow from its bottom edge and from each other.
 */
#include "waitwindow/WaitWindowGeometry.h"

#include <algorithm>

TElementPos CalcLayout(const WinRect &client, const WaitLayoutInput &in)
{
    const int L = client.left;
    const int T = client.top;
    const int R = client.right;
    const int B = client.bottom;
    TElementPos pos;

    // Example: client {0,0,300,120} and caption height 16 give {4,4,296,24}. With no caption the
    // strip is empty, and elements start at the top.
    pos.CaptionRect = in.captionHeight > 0 ? WinRect{L + 4, T + 4, R - 4, T + in.captionHeight + 4}
                                           : WinRect{L, T, R, T};
    const int C = pos.CaptionRect.bottom;

    const int s = std::max(in.iconSize, 0);
    pos.IconRect = {L + 8, C + 8, L + 8 + s, C + 8 + s};
    const bool hasIcon = s > 0;

    const int w = in.timerTextSize.width();
    const int h = in.timerTextSize.height();
    // Centred under the icon, even when wider. An icon at left 8 with size 32 and a timer 56 wide
    // gives left 8 + (32 - 56) / 2 = -4.
    const int timerLeft = pos.IconRect.left + (pos.IconRect.width() - w) / 2;
    pos.Reserv = {timerLeft, pos.IconRect.bottom, timerLeft + w, pos.IconRect.bottom + h};

    const int w2 = in.buttonTextSize.width();
    const int h2 = in.buttonTextSize.height();
    pos.ButtonRect =
        in.enabled ? WinRect{R - 8 - w2 - 10, B - 8 - h2 - 6, R - 8, B - 8} : WinRect{};

    if (in.percent >= 0) {
        WinRect bar{L + 8, B - 16, R - 8, B - 8};
        if (in.enabled) {
            // With a button the bar moves up by the button's height plus 8. A 20-high button lifts
            // a bar from 104 to 76.
            const int up = pos.ButtonRect.height() + 8;
            bar.top -= up;
            bar.bottom -= up;
        }
        // The bar clears whatever stands to its left at its height.
        if (in.countdownRunning && bar.top < pos.Reserv.bottom)
            bar.left = std::max(bar.left, pos.Reserv.right + 8);
        if (hasIcon && bar.top < pos.IconRect.bottom + 8)
            bar.left = std::max(bar.left, pos.IconRect.right + 8);
        pos.ProgressRect = bar;
    }

    // The text fills what is left, right of the icon and above the bar or else the button.
    pos.TextRect = {L + 8, C + 8, R - 8, B - 8};
    if (hasIcon)
        pos.TextRect.left = pos.IconRect.right + 8;
    if (in.percent >= 0)
        pos.TextRect.bottom = pos.ProgressRect.top - 1;
    else if (in.enabled)
        pos.TextRect.bottom = pos.ButtonRect.top - 1;
    return pos;
}

int progressFillWidth(int percent, int innerWidth)
{
    if (percent < 0)
        return 0;
    // Rounds to nearest and caps at 1000. For 505 tenths and 200 pixels: (101000 + 500) / 1000 =
    // 101.
    return (std::min(percent, 1000) * innerWidth + 500) / 1000;
}

QString countdownText(qint64 remainingMs)
{
    // Example: 4200 ms left gives v 5200, shown as "05". -600 ms gives v 400, shown as empty.
    const qint64 v = remainingMs + 1000; // the countdown shows the second that is running
    if (v <= 500)
        return {};
    const qint64 seconds = v / 1000;
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const QString ss = two(seconds % 60);
    if (v <= 60 * 1000)
        return ss;
    const QString nn = two(seconds / 60 % 60);
    if (v <= 3600 * 1000)
        return nn + QLatin1Char(':') + ss;
    return two(seconds / 3600 % 24) + QLatin1Char(':') + nn + QLatin1Char(':') + ss;
}

QColor frameRingColour(const QColor &frame, const QColor &background, int ring)
{
    static const int parts[] = {170, 127, 84, 42};
    // Rings past the fourth use the faintest part. A black frame on a background of 227 gives (0 +
    // 227 * 86) / 256 = 76 in the outer ring.
    const int p = parts[std::clamp(ring, 0, 3)];
    const auto mix = [p](int a, int b) { return (a * p + b * (256 - p)) / 256; };
    return QColor(mix(frame.red(), background.red()), mix(frame.green(), background.green()),
                  mix(frame.blue(), background.blue()));
}
