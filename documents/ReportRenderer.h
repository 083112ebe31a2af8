#pragma once

#include "documents/TemplateLayout.h"

class QPainter;
class ReportSources;

// Paints one page of a template, its data filled in, on any painter: an image, a PDF writer
// or a printer. The painter's origin is the paper's top-left corner; its device's resolution
// turns millimetres and points into device pixels.
class ReportRenderer {
public:
    ReportRenderer(const TemplateLayout &layout, const ReportSources &data);

    void paint(QPainter &painter) const;

    // Where an element ends up on the paper after growth, in millimetres from the paper's
    // top-left corner (first copy of its block); null when there is no such element.
    QRectF placement(const QString &elementName) const;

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

    const TemplateLayout &m_layout;
    const ReportSources &m_data;
};
