#include "documents/ReportRenderer.h"

#include "documents/BoxText.h"
#include "documents/ElementPainter.h"
#include "documents/ReportSources.h"

#include <QPainter>

#include <limits>

namespace {

// Elements that start where a growing one ended (within rounding) lie below it.
constexpr double kTolerance = 0.05;
// A grown block stops this far above the block under it (the card's foot, whose symbols the
// scanner reads)...
constexpr double kClearance = 1.0;
// ...setting its growing texts smaller, half a point at a time, down to the card's smallest
// captions: the longest real address and establishment fit at this size with room to spare.
constexpr double kSizeStep = 0.5;
constexpr double kSmallestGrowingSize = 8.0;

double lowestBottom(const QVector<ReportRenderer::Placed> &placed)
{
    double bottom = 0;
    for (const ReportRenderer::Placed &p : placed)
        bottom = qMax(bottom, p.rect.bottom());
    return bottom;
}

bool shrinkGrowingTexts(LayoutBlock &block)
{
    bool shrunk = false;
    for (LayoutElement &e : block.elements)
        if (e.visible && e.grows && e.text.pointSize - kSizeStep >= kSmallestGrowingSize) {
            e.text.pointSize -= kSizeStep;
            shrunk = true;
        }
    return shrunk;
}

} // namespace

ReportRenderer::ReportRenderer(const TemplateLayout &layout, const ReportSources &data)
    : m_layout(layout)
    , m_data(data)
{}

double ReportRenderer::grownHeight(const LayoutElement &element) const
{
    const BoxText text(m_data.expand(element.content), element.text,
                       ElementPainter::innerRect(element.rect).width());
    // The box holds its first line; every further line adds one line height.
    return element.rect.height() + qMax(0, text.lineCount() - 1) * text.lineSpacingMm();
}

QVector<ReportRenderer::Placed> ReportRenderer::place(const LayoutBlock &block) const
{
    struct Growth {
        const LayoutElement *element;
        double amount;
    };
    QVector<Growth> growths;
    for (const LayoutElement &e : block.elements)
        if (e.visible && e.grows && e.kind == ElementKind::Text) {
            const double amount = grownHeight(e) - e.rect.height();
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

double ReportRenderer::room(const LayoutBlock &block) const
{
    double room = std::numeric_limits<double>::infinity();
    for (const LayoutBlock &other : m_layout.blocks)
        if (other.top > block.top)
            room = qMin(room, other.top - block.top - kClearance);
    return room;
}

LayoutBlock ReportRenderer::fitted(const LayoutBlock &block) const
{
    LayoutBlock fitted = block;
    const double limit = room(block);
    while (lowestBottom(place(fitted)) > limit && shrinkGrowingTexts(fitted)) {
    }
    return fitted;
}

void ReportRenderer::paint(QPainter &painter) const
{
    ElementPainter elements(painter, m_data);
    for (const LayoutBlock &stored : m_layout.blocks) {
        const LayoutBlock block = fitted(stored);
        const QVector<Placed> placed = place(block);
        for (const double copy : block.copies) {
            const QPointF origin(m_layout.margins.left() + copy,
                                 m_layout.margins.top() + block.top);
            for (const Placed &p : placed)
                elements.paint(*p.element, p.rect.translated(origin));
        }
    }
}

QRectF ReportRenderer::placement(const QString &elementName) const
{
    for (const LayoutBlock &stored : m_layout.blocks) {
        const LayoutBlock block = fitted(stored);
        for (const Placed &p : place(block))
            if (p.element->name == elementName)
                return p.rect.translated(m_layout.margins.left(),
                                         m_layout.margins.top() + block.top);
    }
    return {};
}
