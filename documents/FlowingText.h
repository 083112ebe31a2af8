#pragma once

#include "documents/TemplateLayout.h"

#include <QRectF>

#include <memory>

class QPainter;
class QTextDocument;

// Rich text that runs over as many pages as it needs. It is laid out once, in BoxText's
// units, broken into pages of the given height between lines and between table rows; each
// page then shows its own slice, so a line is never cut, lost or repeated at a break.
class FlowingText final {
public:
    FlowingText(const QString &html, const TextStyle &style, double firstLineIndentMm,
                double widthMm, double pageHeightMm);
    ~FlowingText();
    Q_DISABLE_COPY_MOVE(FlowingText)

    int pageCount() const;
    // Paints the slice of page (0 the first) with its top-left corner at topLeft, in the
    // device's pixels.
    void paintPage(QPainter &painter, int page, const QPointF &topLeft) const;

private:
    std::unique_ptr<QTextDocument> m_document;
    QColor m_color;
};
