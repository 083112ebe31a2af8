#pragma once

#include <QImage>
#include <QWidget>

// One of the game's pictures: an image kept between paints, so that cells drawn one by one
// accumulate and the screen is refreshed from it in one piece.
class GamePicture final : public QWidget {
    Q_OBJECT

public:
    GamePicture(QSize size, QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }

    void fill(const QColor &colour);
    void drawSquare(int row, int col, QRgb colour);
    void eraseSquare(int row, int col);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
