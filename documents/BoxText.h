#pragma once

#include "documents/TemplateLayout.h"

#include <QTextLayout>

class QPainter;
class QPaintDevice;

// The text of one box laid out in lines, the same lines on every device. Qt sizes a font in
// whole device pixels, so at 300 dpi and at the PDF's 1200 dpi the same text came out about
// 0.8 % apart and broke differently. Text is therefore laid out once, at a resolution where
// every size of the templates is a whole number of pixels, with unhinted design metrics, and
// drawn on the device through a scaled painter: what wraps, grows or clips on the image does
// so on the printer and in the PDF alike.
class BoxText final {
public:
    BoxText(const QString &text, const TextStyle &style, double widthMm);
    Q_DISABLE_COPY_MOVE(BoxText)

    int lineCount() const { return m_layout.lineCount(); }
    double lineSpacingMm() const;
    // The widest line's width.
    double naturalWidthMm() const;

    // Whether a box of fixed size (millimetres, the element's own rectangle) shows the text
    // whole: neither a last line nor the end of a line cut off at its edge.
    static bool fits(const QString &text, const TextStyle &style, const QRectF &box);
    // Draws the lines inside box (the device's pixels), aligned as the style asks.
    void draw(QPainter &painter, const QRectF &box) const;

    // Where every text is laid out: an image of 100 pixels to the point.
    static const QPaintDevice *layoutDevice();
    static double layoutPixelsPerMm();

private:
    Qt::Alignment m_alignment;
    double m_lineSpacing; // layout pixels
    double m_slant;       // the shear of an italic drawn from an upright face
    QTextLayout m_layout;
};
