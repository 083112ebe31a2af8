#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

class QPainter;

// The bars of an EAN-13 symbol as zint lays them out, in modules from the first bar:
// x and width of every dark bar. Empty when the value is not 13 digits with a valid check
// digit; the value is encoded as it stands, never recomputed.
QVector<QRectF> ean13Bars(const QString &digits);

// Paints the bars (no human-readable row) centred in box with the given module width.
// rotated: turned 90 degrees counter-clockwise, the symbol running from the bottom of the
// box to its top. The box and module are in the painter's units.
void paintEan13(QPainter &painter, const QRectF &box, const QString &digits, double module,
                bool rotated);
