#pragma once

#include "game/TetrisShapes.h"

#include <QObject>
#include <QTimer>

#include <array>

class RandomSource;

// A piece: its kind, rotation, shape and colour, and the well position (x, y) of its box's top
// left cell. Box cell (i, j) covers well row y + i - 1 and column x + j - 1.
struct Figure {
    int kind = 0;
    int rotation = 0;
    TetrisShapes::Shape shape;
    QRgb colour = 0;
    int x = 0;
    int y = 0;
};

// The rules of the falling-blocks game, without a window: the well, the current and next pieces,
// the fall timer, score and speed, the keys, and the enabled states of the toolbar. Every change
// of the picture is announced as a signal, in the order the cells change, so a window only paints
// what it is told.
class TetrisGame final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TetrisGame)

public:
    // Rows -3 to 0 lie hidden above the visible rows 1 to 20; columns run 1 to 10.
    static constexpr int TopRow = -3;
    static constexpr int BottomRow = 20;
    static constexpr int Columns = 10;

    struct Toolbar {
        bool start = true;
        bool pause = false;
        bool stop = false;
        bool exit = true;
    };

    explicit TetrisGame(RandomSource &random, QObject *parent = nullptr);

    // The toolbar's buttons "Старт", "Пауза" and "Стоп".
    void start();
    void pause();
    void stop();
    const Toolbar &toolbar() const { return m_toolbar; }

    // Acts on a game key (Qt::Key); false when the key means nothing at this moment.
    bool keyDown(int key);
    // One fall step.
    void Timer1Timer();

    // The cell's colour; 0 when empty or outside the well.
    QRgb cell(int row, int col) const;
    // Puts a block into the well without drawing it: for setting up a position.
    void setCell(int row, int col, QRgb colour);

    const Figure &current() const { return m_current; }
    const Figure &next() const { return m_next; }
    int score() const { return m_score; }
    int speed() const { return m_speed; }
    bool gameStarted() const { return FGameStarted; }
    const QTimer &timer() const { return Timer1; }

signals:
    void squareDrawn(int row, int col, QRgb colour);
    void squareErased(int row, int col);
    void wellCleared();
    void nextFigureMade();
    void scoreChanged(int score);
    void speedChanged(int level);
    void toolbarChanged();
    // The game is over; the game is stopped right after the receivers return.
    void ended();
    void stopped();

private:
    void newgame();
    void stopgame();
    void gennextfigure();
    void nextfigure();
    void showfigure();
    void hidefigure();
    static bool inWell(int row, int col);
    // Whether every filled cell of the shape, its box at (x, y), lies on an empty cell of the well.
    bool fits(const TetrisShapes::Shape &shape, int x, int y) const;
    bool canmoveleft() const;
    bool canmoveright() const;
    bool canmovedown() const;
    bool canrotate() const;
    void moveleft();
    void moveright();
    void movedown();
    void rotatefigure();
    void fixfigure();
    void checkstakan();
    void stopmove();
    bool gameover();
    void setspeed();
    void emptyWell();
    void setToolbar(const Toolbar &toolbar);
    bool rowZeroFilled() const;

    RandomSource &m_random;
    std::array<std::array<QRgb, Columns>, BottomRow - TopRow + 1> m_well{};
    Figure m_current;
    Figure m_next;
    int m_score = 0;
    int m_speed = 1;
    bool FGameStarted = false;
    QTimer Timer1;
    Toolbar m_toolbar;
};
