#include "wizard/StepIcons.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

// One symbol per icon index: start, introduction, document list, main data, address,
// subjects, printing, sending, finish, warnings, data notice, consent, citizenship, rules.
const char16_t *const kSymbols[StepIcons::Count] = {
    u"\u25B6", u"i",      u"\u2630", u"\u270E", u"\u2302", u"\u2713", u"\u25A4",
    u"\u2709", u"\u2691", u"!",      u"\u00A7", u"\u2714", u"\u2605", u"\u2261"};

const QColor kNormal(40, 100, 180);
const QColor kBig(0, 0, 113);
const QColor kDisabled(165, 170, 178);

} // namespace

namespace StepIcons {

QPixmap tile(const QString &symbol, const QColor &colour, int size)
{
    // Drawn for the densest screen, so that the tile stays sharp at 150 % and 200 %.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal radius = size / 5.0;
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), radius, radius);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qRound(size * 0.7));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, symbol);
    return pixmap;
}

QPixmap icon(int imageIdx, Set set)
{
    if (imageIdx < 0 || imageIdx >= Count)
        return {};
    const QString symbol = QString::fromUtf16(kSymbols[imageIdx]);
    switch (set) {
    case Set::Normal:
        return tile(symbol, kNormal, 16);
    case Set::Big:
        return tile(symbol, kBig, 24);
    case Set::Disabled:
        return tile(symbol, kDisabled, 16);
    }
    return {};
}

} // namespace StepIcons
