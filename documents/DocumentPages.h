#pragma once

#include "documents/ReportRenderer.h"
#include "documents/TemplateLayout.h"

class QPainter;
class ReportSources;
class ReportTemplate;

// A template made for the record, kept for as long as its pages are looked at: a preview paints
// its pages one by one as they come into view, and its long flowing text is laid out and cut
// only as far as the pages asked for.
class DocumentPages final {
public:
    // The data must outlive this object.
    DocumentPages(const ReportTemplate &report, const ReportSources &data);
    Q_DISABLE_COPY_MOVE(DocumentPages)

    QSizeF paperMm() const { return m_layout.paper; }
    // Whether the document reaches the page, 0 the first; lays out only as far as that page.
    bool hasPage(int page) const;
    int pageCount() const;
    // Paints the page on a painter whose origin is the paper's top-left corner.
    void paint(QPainter &painter, int page) const;

private:
    const TemplateLayout m_layout;
    const ReportRenderer m_renderer;
};
