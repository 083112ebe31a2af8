/*
 * Reads a template's layout once and keeps it, gives each rendering its own copy with the
 * template's rules applied, and paints pages through DocumentPages. render, renderPage and
 * pageCount each build a fresh DocumentPages from the template and the data.
 */
#include "documents/ReportTemplate.h"

#include "documents/DocumentPages.h"
#include "documents/TemplateRules.h"

#include <QPagedPaintDevice>

const TemplateLayout &ReportTemplate::layout() const
{
    // If loadTemplateLayout throws, m_layout stays empty, so the next call reads the file again.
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
    const DocumentPages pages(*this, data);
    const int count = pages.pageCount();
    for (int page = 0; page < count; ++page) {
        // The first page goes on the sheet the device already has, so three pages start only two
        // new sheets.
        if (page > 0)
            device.newPage();
        pages.paint(painter, page);
        if (pageDone)
            pageDone(page + 1, count);
    }
}

void ReportTemplate::renderPage(const ReportSources &data, QPainter &painter, int page) const
{
    DocumentPages(*this, data).paint(painter, page);
}

int ReportTemplate::pageCount(const ReportSources &data) const
{
    return DocumentPages(*this, data).pageCount();
}
