/*
 * Builds the rich document once for the column width and hands it to ColumnPages with the page
 * height converted from millimetres to document units. A page is painted as up to two bands of
 * that one layout: the repeated header rows at the page's top, then the page's own slice below
 * them.
 */
#include "documents/FlowingText.h"

#include "documents/ElementPainter.h"
#include "documents/RichDocument.h"
#include "documents/TextBandPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

FlowingText::FlowingText(const QString &html, const TextStyle &style, double firstLineIndentMm,
                         double widthMm, double pageHeightMm)
    : m_document(makeRichDocument(html, style, firstLineIndentMm, widthMm))
    , m_pages(*m_document, pageHeightMm / richDocumentMmPerUnit())
    , m_color(style.color)
{}

FlowingText::~FlowingText() = default;

int FlowingText::pageCount() const
{
    return m_pages.count();
}

bool FlowingText::hasPage(int page) const
{
    return m_pages.page(page).has_value();
}

void FlowingText::paintPage(QPainter &painter, int page, const QPointF &topLeft) const
{
    const std::optional<ColumnPages::Page> slice = m_pages.page(page);
    if (!slice)
        return;
    paintBand(painter, slice->headerTop, slice->headerBottom, topLeft, 0);
    // The body is drawn below the header rows; with no header, headerHeight is 0 and the header
    // call draws nothing.
    paintBand(painter, slice->top, slice->bottom, topLeft, slice->headerHeight());
}

void FlowingText::paintBand(QPainter &painter, double top, double bottom, const QPointF &topLeft,
                            double offset) const
{
    if (bottom <= top)
        return;
    const double toDevice = ElementPainter::pixelsPerMm(painter.device()) * richDocumentMmPerUnit();
    const double width = m_document->textWidth();
    // The band, with room at the sides for what a table or justification draws there.
    const QRectF slice(-width, top, 3 * width, bottom - top);
    // The band's lines, in the device's pixels: text outside it belongs to another page.
    const QRectF band(topLeft.x() + slice.left() * toDevice, topLeft.y() + offset * toDevice,
                      slice.width() * toDevice, slice.height() * toDevice);
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    TextBandPainter surface(painter, band);
    QPainter banded(&surface);
    // Together with the scale and the shift by -top, this moves column y = top to the band's top;
    // e.g. top 1000 and offset 0 draw document y 1000 at topLeft.y.
    banded.translate(topLeft.x(), topLeft.y() + offset * toDevice);
    banded.scale(toDevice, toDevice);
    banded.translate(0, -top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_color);
    // The clip is in document units, so the layout draws only what crosses the slice.
    context.clip = slice;
    m_document->documentLayout()->draw(&banded, context);
    banded.end();
    painter.restore();
}
