#pragma once

#include "documents/TemplateLayout.h"

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class ReportSources;

// A document template: its name, the tag that picks its default file name, the preview title
// and its layout. The information documents have their titles set when they are opened.
class ReportTemplate {
public:
    ReportTemplate(const QString &name, int tag, const QString &title, const QString &layoutPath)
        : name(name)
        , tag(tag)
        , title(title)
        , layoutPath(layoutPath)
    {}

    // The stored layout, read on first use and kept.
    const TemplateLayout &layout() const;
    // This rendering's copy of the layout with the template's rules applied to the data.
    TemplateLayout prepared(const ReportSources &data) const;
    // Paints every page on a painter whose origin is the paper's top-left corner; between two
    // pages the painter's device starts a new sheet. pageDone hears each finished page.
    using PageDone = std::function<void(int pagesDone, int pageCount)>;
    void render(const ReportSources &data, QPainter &painter, QPagedPaintDevice &device,
                const PageDone &pageDone = {}) const;
    // Paints one page, 0 the first; a page past the last paints nothing of the flowing text.
    void renderPage(const ReportSources &data, QPainter &painter, int page) const;
    int pageCount(const ReportSources &data) const;

    const QString name;
    const int tag;
    QString title;
    const QString layoutPath;

private:
    mutable std::shared_ptr<const TemplateLayout> m_layout;
};
