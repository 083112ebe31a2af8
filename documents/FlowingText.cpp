#include "documents/FlowingText.h"

#include "documents/ElementPainter.h"
#include "documents/RichDocument.h"
#include "documents/TextBandPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

FlowingText::FlowingText(const QString &html, const TextStyle &style, double firstLineIndentMm,
                         double widthMm, double pageHeightMm)
    : m_document(makeRichDocument(html, style, firstLineIndentMm, widthMm, pageHeightMm))
    , m_color(style.color)
{}

FlowingText::~FlowingText() = default;

int FlowingText::pageCount() const
{
    return qMax(1, m_document->pageCount());
}

void FlowingText::paintPage(QPainter &painter, int page, const QPointF &topLeft) const
{
    const double toDevice = ElementPainter::pixelsPerMm(painter.device()) * richDocumentMmPerUnit();
    const QSizeF pageSize = m_document->pageSize();
    // The page's slice, with room at the sides for what a table or justification draws there.
    const QRectF slice(-pageSize.width(), page * pageSize.height(), 3 * pageSize.width(),
                       pageSize.height());
    // The slice's lines, in the device's pixels: text outside it belongs to another page.
    const QRectF band(topLeft.x() + slice.left() * toDevice, topLeft.y(), slice.width() * toDevice,
                      slice.height() * toDevice);
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    TextBandPainter surface(painter, band);
    QPainter banded(&surface);
    banded.translate(topLeft);
    banded.scale(toDevice, toDevice);
    banded.translate(0, -slice.top());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_color);
    context.clip = slice;
    m_document->documentLayout()->draw(&banded, context);
    banded.end();
    painter.restore();
}
