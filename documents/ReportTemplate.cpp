#include "documents/ReportTemplate.h"

#include "documents/ReportRenderer.h"
#include "documents/TemplateRules.h"

#include <QPagedPaintDevice>

const TemplateLayout &ReportTemplate::layout() const
{
    if (!m_layout)
        m_layout = std::make_shared<const TemplateLayout>(loadTemplateLayout(layoutPath));
    return *m_layout;
}

TemplateLayout ReportTemplate::prepared(const ReportSources &data) const
{
    TemplateLayout copy = layout();
    applyTemplateRules(copy, data);
    return copy;
}

void ReportTemplate::render(const ReportSources &data, QPainter &painter, QPagedPaintDevice &device,
                            const PageDone &pageDone) const
{
    const TemplateLayout layout = prepared(data);
    const ReportRenderer renderer(layout, data);
    for (int page = 0; page < renderer.pageCount(); ++page) {
        if (page > 0)
            device.newPage();
        renderer.paint(painter, page);
        if (pageDone)
            pageDone(page + 1, renderer.pageCount());
    }
}

void ReportTemplate::renderPage(const ReportSources &data, QPainter &painter, int page) const
{
    const TemplateLayout layout = prepared(data);
    ReportRenderer(layout, data).paint(painter, page);
}

int ReportTemplate::pageCount(const ReportSources &data) const
{
    const TemplateLayout layout = prepared(data);
    return ReportRenderer(layout, data).pageCount();
}
