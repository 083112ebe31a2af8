/*
 * Cuts the leftmost mark out of the emblem by alpha and draws it, scaled, on a transparent square:
 * render asks badgeRect for the mark's bounds, copies that region and centres it.
 */
#include "tools/icon/AppIcon.h"

#include <QPainter>

namespace AppIcon {

namespace {

// Anti-aliased edges fade out over a few pixels; only a pixel a person would see counts.
constexpr int VisibleAlpha = 32;

bool columnIsEmpty(const QImage &image, int x)
{
    for (int y = 0; y < image.height(); ++y)
        if (qAlpha(image.pixel(x, y)) >= VisibleAlpha)
            return false;
    return true;
}

} // namespace

QRect badgeRect(const QImage &emblem)
{
    const QImage image = emblem.convertToFormat(QImage::Format_ARGB32);
    int left = 0;
    // With no visible column, left reaches the width, the later loops do nothing and the badge
    // stays empty.
    while (left < image.width() && columnIsEmpty(image, left))
        ++left;
    int right = left;
    // Stops at the first blank column, so anything past a gap is left out.
    while (right < image.width() && !columnIsEmpty(image, right))
        ++right;
    QRect badge;
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x < right; ++x)
            if (qAlpha(image.pixel(x, y)) >= VisibleAlpha)
                badge |= QRect(x, y, 1, 1);
    return badge;
}

QImage render(const QImage &emblem, int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    const QRect badge = badgeRect(emblem);
    if (badge.isEmpty())
        return icon;
    const QImage scaled =
        emblem.copy(badge).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&icon);
    // For size 64 and a 64x40 scaled badge, the offset is (0, 12).
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return icon;
}

} // namespace AppIcon
