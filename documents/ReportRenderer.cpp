/*
 * Lays out and paints a template's pages. The constructor hands the first flowing rich text to a
 * FlowingText, which decides how many pages exist. paint draws the blocks the page shows, then
 * that page's part of the flowing text. Each block is first fitted into the room above the next
 * block by shrinking its growing texts, then placed so that growth pushes lower elements down.
 * overflowing, placement, grown and clipped repeat that fitting and placing without a painter, to
 * report on the layout.
 */
#include "documents/ReportRenderer.h"

#include "documents/BoxText.h"
#include "documents/ElementPainter.h"
#include "documents/FlowingText.h"
#include "documents/ReportSources.h"

#include <QPainter>
#include <QRegularExpression>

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

// Bottoms are measured from the block's origin; an empty list gives 0.
double lowestBottom(const QVector<ReportRenderer::Placed> &placed)
{
    double bottom = 0;
    for (const ReportRenderer::Placed &p : placed)
        bottom = qMax(bottom, p.rect.bottom());
    return bottom;
}

// A text shrinks only if the step keeps it at or above the floor: 9.0 goes to 8.5, then 8.0, then
// stops, and 8.2 stays because 7.7 is below the floor. Returns false once nothing shrank, which
// ends the loop in fitted.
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
{
    layOutFlow();
}

ReportRenderer::~ReportRenderer() = default;

void ReportRenderer::layOutFlow()
{
    const double printableHeight =
        m_layout.paper.height() - m_layout.margins.top() - m_layout.margins.bottom();
    for (const LayoutBlock &block : m_layout.blocks)
        for (const LayoutElement &e : block.elements) {
            // Only the first visible flowing rich element is laid out, because of the return
            // below.
            if (!e.visible || !e.flows || e.kind != ElementKind::Rich)
                continue;
            // A block with a dataset shows the field of each of its rows, one after another.
            const QString html =
                e.field.isEmpty() ? m_data.expand(e.content, &ElementPainter::escapeMarkup)
                                  : m_data.rowTexts(block.dataset, e.field).join(QLatin1Char('\n'));
            const double top = block.top + e.rect.top();
            // The box starts at the block's first copy (0 when it has none) and runs down to the
            // bottom margin.
            const QRectF box = ElementPainter::innerRect(
                QRectF(m_layout.margins.left() + block.copies.value(0) + e.rect.left(),
                       m_layout.margins.top() + top, e.rect.width(), printableHeight - top));
            m_flow = std::make_unique<FlowingText>(html, e.text, e.firstLineIndent, box.width(),
                                                   box.height());
            // Kept in millimetres; paint scales it by each device's pixels per millimetre.
            m_flowOrigin = box.topLeft();
            return;
        }
}

int ReportRenderer::pageCount() const
{
    return m_flow ? m_flow->pageCount() : 1;
}

bool ReportRenderer::hasPage(int page) const
{
    return m_flow ? m_flow->hasPage(page) : page == 0;
}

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
        // Shifts add up across growers. An element whose top is at or below a grower's bottom,
        // less 0.05 mm, moves down by that growth. For example, a text ending at 20 mm grows by 4:
        // an element at 19.96 moves to 23.96, while one at 15 stays.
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
    // Room is counted from this block's top; the lowest block has no limit. For a block at 50 mm
    // with the next at 120 mm, the room is 69 mm.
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
    // Each pass places the whole block again at the smaller sizes. The block can still overflow
    // once nothing can shrink.
    while (lowestBottom(place(fitted)) > limit && shrinkGrowingTexts(fitted)) {
    }
    return fitted;
}

void ReportRenderer::paint(QPainter &painter, int page) const
{
    ElementPainter elements(painter, m_data);
    for (const LayoutBlock &stored : m_layout.blocks)
        if (page == 0 || stored.everyPage)
            paintBlock(elements, stored, page);
    if (m_flow)
        m_flow->paintPage(painter, page,
                          m_flowOrigin * ElementPainter::pixelsPerMm(painter.device()));
}

void ReportRenderer::paintBlock(ElementPainter &elements, const LayoutBlock &stored, int page) const
{
    const QString pageNumber = QString::number(page + 1);
    // The placed pointers refer into this local copy, so it must outlive the loop below.
    const LayoutBlock block = fitted(stored);
    const QVector<Placed> placed = place(block);
    // Each copy repeats the whole block at a horizontal offset from the left margin, so a block
    // with no copies paints nothing.
    for (const double copy : block.copies) {
        const QPointF origin(m_layout.margins.left() + copy, m_layout.margins.top() + block.top);
        for (const Placed &p : placed) {
            // Flowing elements are painted by the flowing text. fromPage counts from 1, so
            // fromPage 2 first shows on page index 1.
            if (p.element->flows || page + 1 < p.element->fromPage)
                continue;
            if (!p.element->content.contains(QLatin1String("[Page#]"))) {
                elements.paint(*p.element, p.rect.translated(origin));
                continue;
            }
            // The number goes into a copy, so the stored element keeps its [Page#] for later
            // pages.
            LayoutElement numbered = *p.element;
            numbered.content.replace(QLatin1String("[Page#]"), pageNumber);
            elements.paint(numbered, p.rect.translated(origin));
        }
    }
}

QStringList ReportRenderer::overflowing() const
{
    QStringList names;
    for (const LayoutBlock &stored : m_layout.blocks) {
        // The lowest block's room is infinite, so it never overflows.
        const double limit = room(stored);
        // The placed elements point into the block: it lives as long as the loop.
        const LayoutBlock block = fitted(stored);
        for (const Placed &p : place(block))
            if (p.rect.bottom() > limit + kTolerance)
                names << p.element->name;
    }
    return names;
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

QStringList ReportRenderer::grown() const
{
    QVector<QPair<QString, double>> growths;
    // Growth is taken from the stored sizes, before any fitting. With growths of 6, 4 and 2 mm the
    // threshold is 3, so the first two are named.
    double most = 0;
    for (const LayoutBlock &block : m_layout.blocks)
        for (const LayoutElement &e : block.elements)
            if (e.visible && e.grows && e.kind == ElementKind::Text) {
                const double growth = grownHeight(e) - e.rect.height();
                if (growth > kTolerance)
                    growths.append({e.name, growth});
                most = qMax(most, growth);
            }
    QStringList names;
    for (const auto &[name, growth] : std::as_const(growths))
        if (growth >= most / 2)
            names << name;
    return names;
}

QStringList ReportRenderer::clipped() const
{
    QStringList names;
    for (const LayoutBlock &block : m_layout.blocks)
        for (const LayoutElement &e : block.elements) {
            // Only the record's data can outgrow a box: the template's own words and variables
            // were set to their boxes (the year behind the statement is meant to overflow).
            static const QRegularExpression dataField(QStringLiteral("\\[\\w+\\.\\w+\\]"));
            // Growing texts are skipped, because their boxes stretch to what they hold.
            if (!e.visible || e.grows || e.kind != ElementKind::Text
                || !e.content.contains(dataField))
                continue;
            if (!BoxText::fits(m_data.expand(e.content), e.text, e.rect))
                names << e.name;
        }
    return names;
}
