#pragma once

#include <QStackedWidget>

// A stack of pages that asks for the room of the page it shows, not of its largest page: in a
// scrolled area each page scrolls by its own size, and a narrow page is not widened (its text
// running out of sight to the right) because another page is wider. To a screen reader it is a
// mere filler around the page it shows, not a "layered pane" announced on every page's entry.
class CurrentPageStack final : public QStackedWidget {
    Q_OBJECT

public:
    explicit CurrentPageStack(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
};
