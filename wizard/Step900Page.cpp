/*
 * Builds the last step's page: the plain text page with a finish flag, painted in code, placed
 * below its text.
 */
#include "wizard/Step900Page.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>

namespace {

// A 256-pixel square: a brown pole 10 pixels wide at x 40, then a field of 7 by 5 cells of 24
// pixels, black where row plus column is even, inside a black outline.
QPixmap finishFlag()
{
    QPixmap pixmap(256, 256);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(40, 20, 10, 220), QColor(90, 60, 30));
    constexpr int cell = 24;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col)
            p.fillRect(QRect(50 + col * cell, 24 + row * cell, cell, cell),
                       (row + col) % 2 ? Qt::white : Qt::black);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRect(50, 24, 7 * cell, 5 * cell));
    return pixmap;
}

} // namespace

Step900Page::Step900Page(TDM &dm, QWidget *parent)
    : TextStepPage(dm, 900, parent)
{
    auto *flag = new QLabel(this);
    flag->setPixmap(finishFlag());
    flag->setAlignment(Qt::AlignCenter);
    // Under the text, which scrolls above it when the desktop's text is larger.
    layout()->addWidget(flag);
}
