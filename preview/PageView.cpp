/*
 * Shows the pages stacked vertically at a zoom in pixels per millimetre. A zero-interval timer
 * adds one known page per tick until the document has no next page, and each step grows the scroll
 * ranges. pageRect places each page from the scroll values. paintEvent draws the pages crossing
 * the exposed area through picture(), which caches one image per page; a full repaint then drops
 * the pictures it did not draw. A zoom change clears the cache.
 */
#include "preview/PageView.h"

#include "documents/DocumentPages.h"
#include "documents/PageImage.h"
#include "platform/ActionGuard.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// Room around and between the pages, in screen pixels.
constexpr int kDeskMargin = 12;
constexpr int kPageGap = 12;
constexpr double kZoomStep = 1.25;
// From a whole A4 page on a small laptop screen to a line's letters a finger's width high.
constexpr double kSmallestZoom = 0.5;
constexpr double kLargestZoom = 20;

} // namespace

PageView::PageView(const DocumentPages &pages, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_pages(pages)
{
    setObjectName(QStringLiteral("pvPage"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    // Page 0 counts at once, so the first page shows before the timer runs; a document without one
    // starts at zero.
    m_known = m_pages.hasPage(0) ? 1 : 0;
    // The rest of the pages are laid out between the events of the window, one at a time.
    m_layOut.setInterval(0);
    guardedConnect(&m_layOut, &QTimer::timeout, this, &PageView::layOutNextPage);
    m_layOut.start();
}

void PageView::layOutNextPage()
{
    if (!m_pages.hasPage(m_known)) {
        m_allKnown = true;
        m_layOut.stop();
        return;
    }
    ++m_known;
    updateScrollBars();
    viewport()->update();
    emit pageCountChanged(m_known);
}

void PageView::zoomIn()
{
    setZoom(m_zoom * kZoomStep, ZoomMode::Custom);
}

void PageView::zoomOut()
{
    setZoom(m_zoom / kZoomStep, ZoomMode::Custom);
}

void PageView::fitInView()
{
    const QSizeF paper = m_pages.paperMm();
    const QSize room = viewport()->size() - QSize(2 * kDeskMargin, 2 * kDeskMargin);
    // The zoom that fits one whole page: a 210 by 297 mm paper in a 600 by 800 viewport, less 24
    // each way, gives min(576/210, 776/297) = min(2.74, 2.61), so about 2.61 pixels per mm.
    setZoom(qMin(room.width() / paper.width(), room.height() / paper.height()),
            ZoomMode::FitInView);
}

void PageView::setZoom(double pixelsPerMm, ZoomMode mode)
{
    // The mode is stored before the early return, so a fit request that lands on the current zoom
    // still switches back to fit mode.
    m_mode = mode;
    // The page under the middle of the view stays there.
    const double middle = verticalScrollBar()->maximum() > 0
                              ? double(verticalScrollBar()->value() + viewport()->height() / 2)
                                    / (verticalScrollBar()->maximum() + viewport()->height())
                              : 0;
    const double zoom = qBound(kSmallestZoom, pixelsPerMm, kLargestZoom);
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    m_pictures.clear();
    updateScrollBars();
    // Restores the same fraction of the total height at the middle: value 400, viewport 200 and
    // maximum 1800 give 500/2000 = 0.25; with a new maximum of 3800 the value becomes 0.25 × 4000
    // − 100 = 900.
    verticalScrollBar()->setValue(
        qRound(middle * (verticalScrollBar()->maximum() + viewport()->height())
               - viewport()->height() / 2));
    viewport()->update();
}

QSize PageView::pageSize() const
{
    const QSizeF paper = m_pages.paperMm() * m_zoom;
    return {qRound(paper.width()), qRound(paper.height())};
}

void PageView::updateScrollBars()
{
    const QSize page = pageSize();
    const int width = page.width() + 2 * kDeskMargin;
    // The height of m_known pages, with a gap between each pair and the desk margin above and
    // below; 3 pages of 800 give 2400 + 24 + 24 = 2448.
    const int height = m_known * page.height() + qMax(0, m_known - 1) * kPageGap + 2 * kDeskMargin;
    horizontalScrollBar()->setRange(0, qMax(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(page.width() / 20 + 1);
    verticalScrollBar()->setRange(0, qMax(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(page.height() / 20 + 1);
}

QRect PageView::pageRect(int page) const
{
    const QSize size = pageSize();
    const int left = qMax(kDeskMargin, (viewport()->width() - size.width()) / 2)
                     - horizontalScrollBar()->value();
    const int top = kDeskMargin + page * (size.height() + kPageGap) - verticalScrollBar()->value();
    return {QPoint(left, top), size};
}

const QImage &PageView::picture(int page)
{
    auto held = m_pictures.find(page);
    if (held != m_pictures.end())
        return *held;
    const double ratio = devicePixelRatioF();
    // Passes the zoom as device pixels per inch, at 25.4 mm to the inch, so the picture stays
    // sharp at any pixel ratio: 2 pixels per mm at ratio 1.5 gives 76.
    QImage image = blankPageImage(m_pages.paperMm(), qRound(m_zoom * ratio * 25.4));
    QPainter painter(&image);
    preparePagePainter(painter);
    m_pages.paint(painter, page);
    painter.end();
    return *m_pictures.insert(page, image);
}

void PageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect visible = event->rect();
    QHash<int, QImage> shown;
    for (int page = 0; page < m_known; ++page) {
        const QRect rect = pageRect(page);
        // Pages lie in order from top to bottom, so pages above the exposed area are skipped and
        // the first page below it ends the loop.
        if (rect.bottom() < visible.top())
            continue;
        if (rect.top() > visible.bottom())
            break;
        painter.fillRect(rect.translated(2, 2), palette().color(QPalette::Shadow));
        painter.drawImage(rect, picture(page));
        shown.insert(page, m_pictures.value(page));
    }
    // Only the pages in view keep their pictures.
    if (event->rect() == viewport()->rect())
        m_pictures.swap(shown);
}

void PageView::keyPressEvent(QKeyEvent *event)
{
    // The beginning and the end of the document, as in any reader.
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        QScrollBar *pages = verticalScrollBar();
        pages->setValue(event->key() == Qt::Key_Home ? pages->minimum() : pages->maximum());
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Refits first; the ranges are then set again, because a fit that leaves the zoom unchanged
    // returns before updating them.
    if (m_mode == ZoomMode::FitInView)
        fitInView();
    updateScrollBars();
}

void PageView::scrollContentsBy(int, int)
{
    // Every page's place comes from the scroll values in pageRect, so a scroll only needs to
    // repaint the whole viewport.
    viewport()->update();
}
