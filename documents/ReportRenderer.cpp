#include "documents/ReportRenderer.h"

#include "documents/ElementPainter.h"
#include "documents/ReportSources.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// Elements that start where a growing one ended (within rounding) lie below it.
constexpr double kTolerance = 0.05;

} // namespace

ReportRenderer::ReportRenderer(const TemplateLayout &layout, const ReportSources &data)
    : m_layout(layout)
    , m_data(data)
{}

double ReportRenderer::grownHeight(const LayoutElement &element, const QPaintDevice *device) const
{
    const QString text = ElementPainter::withLineBreaks(m_data.expand(element.content));
    if (text.isEmpty())
        return element.rect.height();
    const QFontMetricsF metrics(ElementPainter::fontFor(element.text, device), device);
    const double scale = ElementPainter::pixelsPerMm(device);
    const QRectF inner = ElementPainter::innerRect(element.rect);
    const QRectF needed = metrics.boundingRect(QRectF(0, 0, inner.width() * scale, 1e6),
                                               ElementPainter::textFlags(element.text), text);
    const int lines = qMax(1, qRound(needed.height() / metrics.lineSpacing()));
    // The box holds its first line; every further line adds one line height.
    return element.rect.height() + (lines - 1) * metrics.lineSpacing() / scale;
}

QVector<ReportRenderer::Placed> ReportRenderer::place(const LayoutBlock &block,
                                                      const QPaintDevice *device) const
{
    struct Growth {
        const LayoutElement *element;
        double amount;
    };
    QVector<Growth> growths;
    for (const LayoutElement &e : block.elements)
        if (e.visible && e.grows && e.kind == ElementKind::Text) {
            const double amount = grownHeight(e, device) - e.rect.height();
            if (amount > 0)
                growths.append({&e, amount});
        }

    QVector<Placed> placed;
    placed.reserve(block.elements.size());
    for (const LayoutElement &e : block.elements) {
        if (!e.visible)
            continue;
        QRectF rect = e.rect;
        for (const Growth &g : growths) {
            if (g.element == &e)
                rect.setHeight(rect.height() + g.amount);
            else if (e.rect.top() >= g.element->rect.bottom() - kTolerance)
                rect.translate(0, g.amount);
        }
        placed.append({&e, rect});
    }
    return placed;
}

void ReportRenderer::paint(QPainter &painter) const
{
    ElementPainter elements(painter, m_data);
    for (const LayoutBlock &block : m_layout.blocks) {
        const QVector<Placed> placed = place(block, painter.device());
        for (const double copy : block.copies) {
            const QPointF origin(m_layout.margins.left() + copy,
                                 m_layout.margins.top() + block.top);
            for (const Placed &p : placed)
                elements.paint(*p.element, p.rect.translated(origin));
        }
    }
}

QRectF ReportRenderer::placement(const QString &elementName, const QPaintDevice *device) const
{
    for (const LayoutBlock &block : m_layout.blocks)
        for (const Placed &p : place(block, device))
            if (p.element->name == elementName)
                return p.rect.translated(m_layout.margins.left(),
                                         m_layout.margins.top() + block.top);
    return {};
}
