#pragma once

#include "documents/TemplateLayout.h"

#include <memory>

class QPainter;
class ReportSources;

// A document template: its name, the tag that picks its default file name, the preview title
// and its layout.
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
    // Paints the page on a painter whose origin is the paper's top-left corner.
    void render(const ReportSources &data, QPainter &painter) const;

    const QString name;
    const int tag;
    const QString title;
    const QString layoutPath;

private:
    mutable std::shared_ptr<const TemplateLayout> m_layout;
};
