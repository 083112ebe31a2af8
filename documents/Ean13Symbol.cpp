/*
 * Turns a 13-digit string into dark bar rectangles through zint's vector output, rescaled so x is
 * in modules from the first bar, and paints them centred in a box, upright or turned, at a chosen
 * module width.
 */
#include "documents/Ean13Symbol.h"

#include <QPainter>
#include <QRegularExpression>

#include <zint.h>

#include <memory>

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

QVector<QRectF> ean13Bars(const QString &digits)
{
    static const QRegularExpression thirteenDigits(QStringLiteral("^[0-9]{13}$"));
    if (!thirteenDigits.match(digits).hasMatch())
        return {};
    const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    symbol->symbology = BARCODE_EANX;
    symbol->show_hrt = 0;
    const QByteArray data = digits.toLatin1();
    // An error from encoding or from building the vector output gives no bars; results below
    // ZINT_ERROR still go through.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()),
                        data.size())
            >= ZINT_ERROR
        || ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR)
        return {};

    QVector<QRectF> bars;
    for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next)
        bars.append(QRectF(r->x, 0, r->width, 1));
    if (bars.isEmpty())
        return {};
    // zint's vector units carry its own scale and quiet zones; bring them to modules from
    // the first bar so the caller sizes the symbol alone.
    double left = bars.first().left();
    double right = bars.first().right();
    for (const QRectF &bar : bars) {
        left = qMin(left, bar.left());
        right = qMax(right, bar.right());
    }
    // For bars spanning 190 units and a symbol width of 95, a module is 2 units; a bar 14 units
    // right of the first, 4 wide, becomes x 7, width 2.
    const double unitsPerModule = (right - left) / symbol->width;
    for (QRectF &bar : bars)
        bar = QRectF((bar.left() - left) / unitsPerModule, 0, bar.width() / unitsPerModule, 1);
    return bars;
}

void paintEan13(QPainter &painter, const QRectF &box, const QString &digits, double module,
                bool rotated)
{
    const QVector<QRectF> bars = ean13Bars(digits);
    if (bars.isEmpty())
        return;
    // The first bar sits at 0, so the last bar's right edge times module is the whole symbol's
    // length.
    const double symbolLength = bars.last().right() * module;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(box.center());
    if (rotated)
        painter.rotate(-90);
    // Bars run across the box: its height when upright, its width when turned.
    const double across = rotated ? box.width() : box.height();
    const double start = -symbolLength / 2;
    for (const QRectF &bar : bars)
        painter.drawRect(
            QRectF(start + bar.left() * module, -across / 2, bar.width() * module, across));
    painter.restore();
}
