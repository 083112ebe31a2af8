#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QTimer>

class DocumentPages;

// The pages of a document one under another on a grey desk, scrolled. A page is drawn when it
// comes into view and kept only while it is near it, and the document's later pages are laid
// out in the background, a page at a time: a long document shows its first page at once, and
// the view holds a few page pictures, whatever the document's length.
class PageView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class ZoomMode { FitInView, Custom };

    // The pages must outlive the view.
    explicit PageView(const DocumentPages &pages, QWidget *parent = nullptr);

    // The pages laid out so far; all of them once allPagesKnown().
    int pageCount() const { return m_known; }
    bool allPagesKnown() const { return m_allKnown; }
    ZoomMode zoomMode() const { return m_mode; }
    // Screen pixels per millimetre of paper.
    double zoomFactor() const { return m_zoom; }
    // The page pictures held at the moment.
    int heldPictures() const { return int(m_pictures.size()); }

    void zoomIn();
    void zoomOut();
    void fitInView();

signals:
    void pageCountChanged(int known);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void layOutNextPage();
    void setZoom(double pixelsPerMm, ZoomMode mode);
    void updateScrollBars();
    QSize pageSize() const;
    QRect pageRect(int page) const;
    const QImage &picture(int page);

    const DocumentPages &m_pages;
    int m_known = 0;
    bool m_allKnown = false;
    ZoomMode m_mode = ZoomMode::FitInView;
    double m_zoom = 1;
    QHash<int, QImage> m_pictures;
    QTimer m_layOut;
};
