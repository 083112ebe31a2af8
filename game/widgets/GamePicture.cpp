/*
 * Keeps the picture in an RGB32 image. drawSquare, eraseSquare and fill paint into it and ask for
 * a repaint of only the area they changed; paintEvent copies that area to the screen.
 */
#include "game/widgets/GamePicture.h"

#include "game/TetrisCells.h"

#include <QPaintEvent>
#include <QPainter>

GamePicture::GamePicture(QSize size, QWidget *parent)
    : QWidget(parent)
    , m_image(size, QImage::Format_RGB32)
{
    setFixedSize(size);
    // The image covers the whole widget, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_image.fill(palette().color(QPalette::Window));
}

void GamePicture::fill(const QColor &colour)
{
    m_image.fill(colour);
    update();
}

void GamePicture::drawSquare(int row, int col, QRgb colour)
{
    QPainter painter(&m_image);
    TetrisCells::drawsquare(painter, row, col, QColor::fromRgb(colour));
    // Repaint requests are merged by Qt, so many cells changed in one burst of signals reach the
    // screen in one paint.
    update(TetrisCells::squareOf(row, col));
}

void GamePicture::eraseSquare(int row, int col)
{
    QPainter painter(&m_image);
    TetrisCells::erasesquare(painter, row, col);
    update(TetrisCells::squareOf(row, col));
}

void GamePicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Only the exposed rectangle is copied from the image, at the same position.
    painter.drawImage(event->rect(), m_image, event->rect());
}
