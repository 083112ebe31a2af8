#pragma once

#include "documents/ColumnPages.h"
#include "documents/TemplateLayout.h"

#include <QRectF>

#include <memory>

class QPainter;
class QTextDocument;

// Rich text that runs over as many pages as it needs: laid out once, in BoxText's units, as one
// column of the page's width, and cut into pages where a reader expects them to end
// (ColumnPages). Each page shows its slice of the column, so a line is never cut, lost or
// repeated at a break. Pages are laid out and cut as they are asked for.
class FlowingText final {
public:
    FlowingText(const QString &html, const TextStyle &style, double firstLineIndentMm,
                double widthMm, double pageHeightMm);
    ~FlowingText();
    Q_DISABLE_COPY_MOVE(FlowingText)

    // Cuts every page.
    int pageCount() const;
    // Whether the text reaches the page, 0 the first; cuts only as far as that page.
    bool hasPage(int page) const;
    // Paints the slice of page (0 the first) with its top-left corner at topLeft, in the
    // device's pixels.
    void paintPage(QPainter &painter, int page, const QPointF &topLeft) const;

private:
    // Paints the column from top to bottom (document units) at offset below topLeft.
    void paintBand(QPainter &painter, double top, double bottom, const QPointF &topLeft,
                   double offset) const;

    std::unique_ptr<QTextDocument> m_document;
    ColumnPages m_pages;
    QColor m_color;
};
