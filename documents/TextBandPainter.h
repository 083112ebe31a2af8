#pragma once

#include <QPaintDevice>
#include <QRectF>

#include <memory>

class QPainter;
class TextBandEngine;

// A surface that hands everything painted on it to another painter, except text whose baseline
// lies outside a horizontal band. The toolkit's text layout draws a paragraph from the line
// before the region it is asked for; clipping hides that line on the page, but a PDF still
// carries its text, so a reader's search, copy and text extraction would meet it twice. Painted
// through this surface, a page's text holds exactly the lines that stand on it.
class TextBandPainter final : public QPaintDevice {
public:
    // band: the lines to keep, in the target painter's current coordinates.
    TextBandPainter(QPainter &target, const QRectF &band);
    ~TextBandPainter() override;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPainter &m_target;
    std::unique_ptr<TextBandEngine> m_engine;
};
