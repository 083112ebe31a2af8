/*
 * Forwards everything painted on this device to a target QPainter, except text items whose
 * baseline, mapped through the current transform, falls outside the band. A QPainter begun on a
 * TextBandPainter gets the TextBandEngine from paintEngine(). The engine's begin saves the
 * target's state and its end restores it, so the painter has to be ended before the target is used
 * on its own again. State changes reach the engine through updateState and are copied onto the
 * target, with the painter's transform composed onto the target's world transform captured at
 * construction. Metrics come from the target's device, so text lays out as it would there.
 */
#include "documents/TextBandPainter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

// Passes each primitive on with the state it was painted in; the target keeps its own clip.
class TextBandEngine final : public QPaintEngine {
public:
    // m_base is the target's world transform at construction, so the band and every later painter
    // transform are taken in the coordinates the target had at that moment.
    TextBandEngine(QPainter &target, const QRectF &band)
        : QPaintEngine(AllFeatures)
        , m_target(target)
        , m_base(target.worldTransform())
        , m_band(band)
    {}

    bool begin(QPaintDevice *) override
    {
        // Saving here and restoring in end keeps the pen, brush, font and transform set by
        // updateState from outliving this painter on the target.
        m_target.save();
        return true;
    }
    bool end() override
    {
        m_target.restore();
        return true;
    }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &state) override
    {
        // Only the flags marked dirty are copied, so everything else on the target stays as it was
        // when begin saved it.
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_target.setPen(state.pen());
        if (dirty & DirtyBrush)
            m_target.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            m_target.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyFont)
            m_target.setFont(state.font());
        if (dirty & DirtyBackground)
            m_target.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            m_target.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyHints)
            m_target.setRenderHints(state.renderHints());
        if (dirty & DirtyOpacity)
            m_target.setOpacity(state.opacity());
        if (dirty & DirtyCompositionMode)
            m_target.setCompositionMode(state.compositionMode());
        if (dirty & DirtyTransform) {
            m_transform = state.transform();
            // The painter's transform applies first and the target's base after it. For example, a
            // translation by (0, 100) on top of a base scale of 2 puts p = (0, 0) at device y 200.
            m_target.setWorldTransform(m_transform * m_base);
        }
    }

    void drawTextItem(const QPointF &p, const QTextItem &textItem) override
    {
        // The baseline is mapped through the painter transform only, which gives it in the
        // target's coordinates from construction, the ones the band is given in. With a band from
        // 100 to 300 and a translation of (0, -50), a line at p.y = 120 lands at 70 and is
        // dropped, while one at 160 lands at 110 and is kept; both band edges count as inside. p
        // itself goes to the target unmapped, because the target's world transform already
        // includes m_transform.
        const double baseline = m_transform.map(p).y();
        if (baseline >= m_band.top() && baseline <= m_band.bottom())
            m_target.drawTextItem(p, textItem);
    }

    // Every other primitive passes through in the painter's own coordinates, since the target's
    // world transform already matches the painter's.
    void drawRects(const QRectF *rects, int count) override { m_target.drawRects(rects, count); }
    void drawRects(const QRect *rects, int count) override { m_target.drawRects(rects, count); }
    void drawLines(const QLineF *lines, int count) override { m_target.drawLines(lines, count); }
    void drawLines(const QLine *lines, int count) override { m_target.drawLines(lines, count); }
    void drawEllipse(const QRectF &r) override { m_target.drawEllipse(r); }
    void drawEllipse(const QRect &r) override { m_target.drawEllipse(r); }
    void drawPath(const QPainterPath &path) override { m_target.drawPath(path); }
    void drawPoints(const QPointF *points, int count) override
    {
        m_target.drawPoints(points, count);
    }
    void drawPoints(const QPoint *points, int count) override
    {
        m_target.drawPoints(points, count);
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        // Polyline mode draws an open outline; ConvexMode, like OddEvenMode, fills with the
        // odd-even rule.
        if (mode == PolylineMode)
            m_target.drawPolyline(points, count);
        else
            m_target.drawPolygon(points, count,
                                 mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode)
            m_target.drawPolyline(points, count);
        else
            m_target.drawPolygon(points, count,
                                 mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &source) override
    {
        m_target.drawPixmap(r, pixmap, source);
    }
    void drawTiledPixmap(const QRectF &r, const QPixmap &pixmap, const QPointF &offset) override
    {
        m_target.drawTiledPixmap(r, pixmap, offset);
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override
    {
        m_target.drawImage(r, image, source, flags);
    }

private:
    QPainter &m_target;
    const QTransform m_base;
    const QRectF m_band;
    // The painter's own transform, identity until the first DirtyTransform arrives.
    QTransform m_transform;
};

TextBandPainter::TextBandPainter(QPainter &target, const QRectF &band)
    : m_target(target)
    , m_engine(std::make_unique<TextBandEngine>(target, band))
{}

TextBandPainter::~TextBandPainter() = default;

QPaintEngine *TextBandPainter::paintEngine() const
{
    // The same engine serves for this device's whole lifetime. It holds the target by reference,
    // so the target painter has to outlive this device.
    return m_engine.get();
}

int TextBandPainter::metric(PaintDeviceMetric metric) const
{
    // Every metric is the target device's, so fonts and layout measure as on the real page.
    // device() is dereferenced, so the target painter has to be active.
    const QPaintDevice *device = m_target.device();
    switch (metric) {
    case PdmWidth:
        return device->width();
    case PdmHeight:
        return device->height();
    case PdmWidthMM:
        return device->widthMM();
    case PdmHeightMM:
        return device->heightMM();
    case PdmNumColors:
        return device->colorCount();
    case PdmDepth:
        return device->depth();
    case PdmDpiX:
        return device->logicalDpiX();
    case PdmDpiY:
        return device->logicalDpiY();
    case PdmPhysicalDpiX:
        return device->physicalDpiX();
    case PdmPhysicalDpiY:
        return device->physicalDpiY();
    case PdmDevicePixelRatio:
        // The pixel ratio is reported as 1 and the scaled ratio as the fixed scale factor times 1,
        // whatever the target's own ratio is.
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    // Any metric not listed above gives 0.
    return 0;
}
