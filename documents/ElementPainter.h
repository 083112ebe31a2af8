#pragma once

#include "documents/TemplateLayout.h"

#include <QFont>

class QPainter;
class QPaintDevice;
class ReportSources;

// Paints single template elements. Rectangles come in millimetres from the paper's corner;
// the painter's device decides how many pixels a millimetre is.
class ElementPainter {
public:
    ElementPainter(QPainter &painter, const ReportSources &data);

    void paint(const LayoutElement &element, const QRectF &rect);

    // The style's font at the device's resolution, unhinted: hinting fits glyphs to the
    // device's pixels and so makes a text's width depend on the resolution.
    static QFont fontFor(const TextStyle &style, const QPaintDevice *device);
    static bool hasItalicFace(const QFont &font);
    // A text box keeps a small gap to its frame, as the layout was drawn with.
    static QRectF innerRect(const QRectF &rect);
    static double pixelsPerMm(const QPaintDevice *device);
    // Data carries line breaks as CR, LF or CR LF; each must break the line on every device.
    static QString withLineBreaks(const QString &text);
    // A data value put into rich text: markup shown as text, line breaks kept.
    static QString escapeMarkup(const QString &text);

private:
    static double spacingScale(const QFont &font, const QPaintDevice *device);
    QRectF toPixels(const QRectF &mm) const;
    QRectF innerPixels(const QRectF &px) const;
    void paintFrame(const FrameStyle &frame, const QRectF &px);
    void paintText(const QString &text, const TextStyle &style, const QRectF &px, int rotation,
                   bool clip);
    void paintRich(const LayoutElement &element, const QRectF &px);
    void paintLine(const LayoutElement &element, const QRectF &px);
    void paintPicture(const LayoutElement &element, const QRectF &px);
    void paintLetterBoxes(const LayoutElement &element, const QRectF &mm);
    void paintTable(const LayoutElement &element, const QRectF &mm);

    QPainter &m_painter;
    const ReportSources &m_data;
    double m_scale; // pixels per millimetre
};
