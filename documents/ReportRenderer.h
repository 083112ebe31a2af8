#pragma once

#include "documents/TemplateLayout.h"

#include <memory>

class ElementPainter;
class FlowingText;
class QPainter;
class ReportSources;

// Paints the pages of a template, its data filled in, on any painter: an image, a PDF writer
// or a printer. The painter's origin is the paper's top-left corner; its device's resolution
// turns millimetres and points into device pixels. The first page shows every block; later
// pages, which exist only while a flowing text runs on, show the page headers and that text.
class ReportRenderer {
public:
    // Lays out the template's flowing text, if it has one, to know its pages.
    ReportRenderer(const TemplateLayout &layout, const ReportSources &data);
    ~ReportRenderer();
    Q_DISABLE_COPY_MOVE(ReportRenderer)

    // Lays out every page of the flowing text.
    int pageCount() const;
    // Whether the document reaches the page, 0 the first; lays out only as far as that page.
    bool hasPage(int page) const;
    // Paints one page, 0 the first.
    void paint(QPainter &painter, int page = 0) const;

    // Where an element ends up on the paper after growth, in millimetres from the paper's
    // top-left corner (first copy of its block); null when there is no such element.
    QRectF placement(const QString &elementName) const;
    // The elements that reach into the block under theirs even with their growing texts set as
    // small as they may be: on the card, the body's texts that would run into the foot.
    QStringList overflowing() const;
    // The growing texts that need most room beyond their box (at least half as much as the one
    // that needs most): what pushes the rest down.
    QStringList grown() const;
    // The texts showing data in a box of fixed size that cannot hold them: their last lines, or
    // the end of a line, would be cut off at the box's edge.
    QStringList clipped() const;

    struct Placed {
        const LayoutElement *element;
        QRectF rect; // millimetres from the block's origin, after growth
    };

private:
    // Room for a block's elements: down to the block under it, if any.
    double room(const LayoutBlock &block) const;
    // A copy of the block whose growing texts are set small enough to stay in its room.
    LayoutBlock fitted(const LayoutBlock &block) const;
    QVector<Placed> place(const LayoutBlock &block) const;
    double grownHeight(const LayoutElement &element) const;
    void layOutFlow();
    void paintBlock(ElementPainter &elements, const LayoutBlock &stored, int page) const;

    const TemplateLayout &m_layout;
    const ReportSources &m_data;
    std::unique_ptr<FlowingText> m_flow;
    QPointF m_flowOrigin; // millimetres from the paper's corner, on every page
};
