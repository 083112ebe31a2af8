/*
 * Prepares the template for the data once and forwards page queries and painting to a renderer
 * over that prepared layout.
 */
#include "documents/DocumentPages.h"

#include "documents/ReportTemplate.h"

DocumentPages::DocumentPages(const ReportTemplate &report, const ReportSources &data)
    : m_layout(report.prepared(data))
    , m_renderer(m_layout, data)
{}

bool DocumentPages::hasPage(int page) const
{
    return m_renderer.hasPage(page);
}

int DocumentPages::pageCount() const
{
    return m_renderer.pageCount();
}

void DocumentPages::paint(QPainter &painter, int page) const
{
    m_renderer.paint(painter, page);
}
