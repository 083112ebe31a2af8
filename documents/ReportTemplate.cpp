#include "documents/ReportTemplate.h"

#include "documents/ReportRenderer.h"
#include "documents/TemplateRules.h"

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

void ReportTemplate::render(const ReportSources &data, QPainter &painter) const
{
    const TemplateLayout page = prepared(data);
    ReportRenderer(page, data).paint(painter);
}
