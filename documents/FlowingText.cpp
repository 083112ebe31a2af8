#include "documents/FlowingText.h"

#include "documents/ElementPainter.h"
#include "documents/RichDocument.h"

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
    painter.save();
    painter.translate(topLeft);
    painter.scale(toDevice, toDevice);
    painter.translate(0, -slice.top());
    painter.setClipRect(slice, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_color);
    context.clip = slice;
    m_document->documentLayout()->draw(&painter, context);
    painter.restore();
}
