#pragma once

#include "documents/TemplateLayout.h"

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class ReportSources;

// A document template: its name, the file name the save dialog offers, the title of its preview
// and its layout.
class ReportTemplate {
public:
    ReportTemplate(const QString &name, const QString &fileName, const QString &title,
                   const QString &layoutPath)
        : name(name)
        , fileName(fileName)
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
    // Both may name the campaign's year as %RegYear% until Reports::putYear puts it in.
    QString fileName;
    QString title;
    const QString layoutPath;

private:
    mutable std::shared_ptr<const TemplateLayout> m_layout;
};
