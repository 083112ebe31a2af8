/*
 * Runs the game: a QTimer drives Timer1Timer, which drops the current piece one row or, when it
 * cannot fall, fixes it into m_well, clears full rows, rescores and brings in the next piece.
 * Moves and turns first test the new position with fits, then hide the piece, change it and show
 * it again, so every change reaches the view as squareErased and squareDrawn signals. m_next is
 * generated one piece ahead so the window can show it. The game ends when a fixed piece leaves a
 * block in hidden row 0.
 */
#include "game/TetrisGame.h"

#include "game/RandomSource.h"

namespace {

constexpr int kEntryColumn = 4;

// 300 to 999 is level 2, up to 2999 level 3, up to 9999 level 4, from 10000 level 5; below 300
// the level stays as it is.
int speedFor(int score, int level)
{
    if (score >= 10000)
        return 5;
    if (score >= 3000)
        return 4;
    if (score >= 1000)
        return 3;
    if (score >= 300)
        return 2;
    return level;
}

} // namespace

TetrisGame::TetrisGame(RandomSource &random, QObject *parent)
    : QObject(parent)
    , m_random(random)
{
    // 500 ms holds only until newgame calls setspeed, which sets 600 - 100 * speed.
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, &TetrisGame::Timer1Timer);
}

void TetrisGame::start()
{
    // A started game is resumed from pause; otherwise a fresh one begins. exit is cleared first so
    // the toolbar set below keeps "Закрити" disabled.
    if (FGameStarted) {
        Timer1.start();
    } else {
        FGameStarted = true;
        m_toolbar.exit = false;
        newgame();
    }
    setToolbar({false, true, true, m_toolbar.exit});
}

void TetrisGame::pause()
{
    Timer1.stop();
    setToolbar({true, false, true, m_toolbar.exit});
}

void TetrisGame::stop()
{
    stopgame();
    setToolbar({true, false, false, true});
}

void TetrisGame::setToolbar(const Toolbar &toolbar)
{
    m_toolbar = toolbar;
    emit toolbarChanged();
}

bool TetrisGame::keyDown(int key)
{
    // Once row 0 holds a block, no key acts, not even Pause.
    if (rowZeroFilled())
        return false;
    if (key == Qt::Key_Pause) {
        if (!FGameStarted)
            return false;
        if (Timer1.isActive())
            Timer1.stop();
        else
            Timer1.start();
        return true;
    }
    // Moves need a running timer, so keys do nothing while paused, before a start or after a stop.
    if (!Timer1.isActive())
        return false;
    switch (key) {
    case Qt::Key_Left:
        if (canmoveleft())
            moveleft();
        return true;
    case Qt::Key_Right:
        if (canmoveright())
            moveright();
        return true;
    case Qt::Key_Up:
        if (canrotate())
            rotatefigure();
        return true;
    case Qt::Key_Down:
        // Down takes one fall step ahead of the timer without resetting the timer's schedule.
        Timer1Timer();
        return true;
    case Qt::Key_Space:
        // Space drops the piece as far as it fits and fixes it at once, without waiting for the
        // next tick.
        while (canmovedown())
            movedown();
        stopmove();
        return true;
    default:
        return false;
    }
}

void TetrisGame::Timer1Timer()
{
    if (canmovedown())
        movedown();
    else
        stopmove();
}

bool TetrisGame::inWell(int row, int col)
{
    return row >= TopRow && row <= BottomRow && col >= 1 && col <= Columns;
}

QRgb TetrisGame::cell(int row, int col) const
{
    // Row -3 is m_well[0] and row 20 is m_well[23].
    return inWell(row, col) ? m_well[row - TopRow][col - 1] : 0;
}

void TetrisGame::setCell(int row, int col, QRgb colour)
{
    if (inWell(row, col))
        m_well[row - TopRow][col - 1] = colour;
}

bool TetrisGame::rowZeroFilled() const
{
    // Row 0 is the lowest hidden row; a block there means the stack has grown above the visible
    // well.
    for (int col = 1; col <= Columns; ++col)
        if (cell(0, col))
            return true;
    return false;
}

void TetrisGame::emptyWell()
{
    for (auto &row : m_well)
        row.fill(0);
}

void TetrisGame::newgame()
{
    emptyWell();
    emit wellCleared();
    m_score = 0;
    emit scoreChanged(m_score);
    m_speed = 1;
    // With the score at 0, setspeed keeps level 1, which gives 500 ms per step.
    setspeed();
    gennextfigure();
    nextfigure();
    showfigure();
    Timer1.start();
}

void TetrisGame::stopgame()
{
    Timer1.stop();
    emptyWell();
    m_score = 0;
    FGameStarted = false;
    emit stopped();
}

void TetrisGame::gennextfigure()
{
    m_next = Figure{};
    // Kind 1..11, rotation 1..4 and colour index 0..11 are each drawn independently.
    m_next.kind = m_random.uniform(1, TetrisShapes::KindCount);
    m_next.rotation = m_random.uniform(1, TetrisShapes::RotationCount);
    m_next.colour = TetrisShapes::colour(m_random.uniform(0, TetrisShapes::ColourCount - 1));
    m_next.shape = TetrisShapes::shape(m_next.kind, m_next.rotation);
}

void TetrisGame::nextfigure()
{
    m_current = m_next;
    // Column 4 places the box over columns 4 to 7.
    m_current.x = kEntryColumn;
    // The lowest filled row enters in row 0: the piece starts wholly hidden above the well.
    m_current.y = 1 - m_current.shape.lowestFilledRow();
    gennextfigure();
    emit nextFigureMade();
}

void TetrisGame::showfigure()
{
    const Figure &f = m_current;
    f.shape.forEachFilled(
        [&](int i, int j) { emit squareDrawn(f.y + i - 1, f.x + j - 1, f.colour); });
}

void TetrisGame::hidefigure()
{
    const Figure &f = m_current;
    f.shape.forEachFilled([&](int i, int j) { emit squareErased(f.y + i - 1, f.x + j - 1); });
}

bool TetrisGame::fits(const TetrisShapes::Shape &shape, int x, int y) const
{
    bool free = true;
    shape.forEachFilled([&](int i, int j) {
        const int row = y + i - 1;
        const int col = x + j - 1;
        // Any cell outside the well counts as blocked, so the walls, the floor and the space above
        // row -3 all stop a piece.
        free = free && inWell(row, col) && !cell(row, col);
    });
    return free;
}

bool TetrisGame::canmoveleft() const
{
    return fits(m_current.shape, m_current.x - 1, m_current.y);
}

bool TetrisGame::canmoveright() const
{
    return fits(m_current.shape, m_current.x + 1, m_current.y);
}

bool TetrisGame::canmovedown() const
{
    return fits(m_current.shape, m_current.x, m_current.y + 1);
}

// There is no shifting away from a wall: a turn that does not fit where the piece is, is refused.
bool TetrisGame::canrotate() const
{
    // Rotations cycle 1, 2, 3, 4, 1: from rotation 4, 4 % 4 + 1 = 1.
    const int rotation = m_current.rotation % TetrisShapes::RotationCount + 1;
    return fits(TetrisShapes::shape(m_current.kind, rotation), m_current.x, m_current.y);
}

void TetrisGame::moveleft()
{
    // Hiding before the move erases the cells the piece covered, not the ones it will cover.
    hidefigure();
    --m_current.x;
    showfigure();
}

void TetrisGame::moveright()
{
    hidefigure();
    ++m_current.x;
    showfigure();
}

void TetrisGame::movedown()
{
    hidefigure();
    ++m_current.y;
    showfigure();
}

void TetrisGame::rotatefigure()
{
    hidefigure();
    m_current.rotation = m_current.rotation % TetrisShapes::RotationCount + 1;
    m_current.shape = TetrisShapes::shape(m_current.kind, m_current.rotation);
    showfigure();
}

void TetrisGame::fixfigure()
{
    const Figure &f = m_current;
    f.shape.forEachFilled([&](int i, int j) { setCell(f.y + i - 1, f.x + j - 1, f.colour); });
}

void TetrisGame::checkstakan()
{
    int cleared = 0;
    // Rows are scanned from top to bottom. After a full row is removed, the row that shifts into
    // its place was already checked, and any lower full row is still ahead in the scan.
    for (int row = 1; row <= BottomRow; ++row) {
        bool full = true;
        for (int col = 1; col <= Columns && full; ++col)
            full = cell(row, col) != 0;
        if (!full)
            continue;
        for (int col = 1; col <= Columns; ++col)
            emit squareErased(row, col);
        // Every row above moves down by one, each cell drawn in its new place and erased in its
        // old one, so the picture never shows a block twice for long.
        for (int above = row - 1; above >= 1; --above)
            for (int col = 1; col <= Columns; ++col) {
                const QRgb colour = cell(above, col);
                setCell(above + 1, col, colour);
                if (colour)
                    emit squareDrawn(above + 1, col, colour);
                else
                    emit squareErased(above + 1, col);
                emit squareErased(above, col);
            }
        // Row 1 empties; the hidden rows above it are not shifted down.
        for (int col = 1; col <= Columns; ++col)
            setCell(1, col, 0);
        ++cleared;
    }
    // Ten points per row: two rows cleared at once give 20.
    m_score += 10 * cleared;
    setspeed();
    emit scoreChanged(m_score);
}

void TetrisGame::setspeed()
{
    // The level only rises with the score. At 300 points it becomes 2, giving 400 ms per step;
    // from 10000 it is 5, giving 100 ms.
    m_speed = speedFor(m_score, m_speed);
    Timer1.setInterval(600 - 100 * m_speed);
    emit speedChanged(m_speed);
}

void TetrisGame::stopmove()
{
    fixfigure();
    checkstakan();
    // Cleared rows never shift into row 0, so a block left there ends the game and no new piece is
    // brought in.
    if (gameover())
        return;
    nextfigure();
    showfigure();
}

bool TetrisGame::gameover()
{
    if (!rowZeroFilled())
        return false;
    Timer1.stop();
    // ended goes out before stop(), so its receivers still see the final well and score.
    emit ended();
    stop();
    return true;
}
