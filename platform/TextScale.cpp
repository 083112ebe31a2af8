/*
 * Derives a text scale from the primary screen's logical vertical dots per inch against the 96 dpi
 * design and applies it to pixel sizes and fonts.
 */
#include "platform/TextScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace {

constexpr qreal kDesignDpi = 96.0;

} // namespace

qreal TextScale::factor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qMax<qreal>(1.0, screen->logicalDotsPerInchY() / kDesignDpi) : 1.0;
}

int TextScale::grown(int designPixels)
{
    // Rounded up so space for text never shrinks: 10 pixels at 1.25 gives 12.5, so 13.
    return qCeil(designPixels * factor());
}

QSize TextScale::grown(QSize designSize)
{
    return {grown(designSize.width()), grown(designSize.height())};
}

QFont TextScale::sizedAs(QFont font, int designPixels)
{
    // 12 design pixels become 9 points.
    font.setPointSizeF(designPixels * 72.0 / kDesignDpi);
    return font;
}
