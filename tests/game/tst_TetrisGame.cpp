// Longer than our files usually are: every rule of the game, each a table of scripted moves on
// the one board fixture.
#include "game/TetrisGame.h"

#include "tests/support/ScriptedRandom.h"

#include <QTest>

#include <array>

namespace {

// Cells are empty when 0, and any non-zero colour counts as a block.
constexpr QRgb kBlock = 0xFF808000; // a block already lying in the well
constexpr int kVerticalBar[] = {4, 2};

// A game over a scripted random source, with the visible well as the screen shows it, kept
// from the cells the game draws and erases, in their order.
struct Game {
    // Declared before the game so that it exists when the game takes it in its initialiser.
    ScriptedRandom random;
    TetrisGame game{random};
    // Indexed [row − 1][col − 1] for the visible rows 1 to BottomRow; rows at 0 and above the well
    // are not kept.
    std::array<std::array<QRgb, TetrisGame::Columns>, TetrisGame::BottomRow> screen{};
    // Counts the ended signals, so a test can tell one game over from none or several.
    int ends = 0;

    explicit Game(QVector<int> script)
        : random(std::move(script))
    {
        // Connected in the constructor, so every cell the game draws from start on reaches the
        // screen copy.
        QObject::connect(&game, &TetrisGame::squareDrawn,
                         [this](int row, int col, QRgb colour) { paint(row, col, colour); });
        QObject::connect(&game, &TetrisGame::squareErased,
                         [this](int row, int col) { paint(row, col, 0); });
        // Both a cleared well and a stopped game blank the screen copy.
        QObject::connect(&game, &TetrisGame::wellCleared, [this] { clearScreen(); });
        QObject::connect(&game, &TetrisGame::stopped, [this] { clearScreen(); });
        QObject::connect(&game, &TetrisGame::ended, [this] { ++ends; });
    }

    void paint(int row, int col, QRgb colour)
    {
        // Draws above the visible well, made while a piece enters, are dropped.
        if (row >= 1 && row <= TetrisGame::BottomRow && col >= 1 && col <= TetrisGame::Columns)
            screen[row - 1][col - 1] = colour;
    }
    void clearScreen()
    {
        for (auto &row : screen)
            row.fill(0);
    }

    // Fills a visible row with blocks on the screen and in the well, leaving the given columns.
    void fillRow(int row, const QVector<int> &gaps)
    {
        for (int col = 1; col <= TetrisGame::Columns; ++col)
            if (!gaps.contains(col)) {
                // The cell is painted on the screen copy as well as set in the well, so that
                // screenMatchesWell holds before the game draws anything.
                game.setCell(row, col, kBlock);
                paint(row, col, kBlock);
            }
    }

    // The screen shows the well's fixed blocks and the falling piece, nothing else.
    bool screenMatchesWell() const
    {
        const Figure &piece = game.current();
        for (int row = 1; row <= TetrisGame::BottomRow; ++row)
            for (int col = 1; col <= TetrisGame::Columns; ++col) {
                // The piece's 4×4 box has its top-left corner at (x, y). For a vertical bar at y =
                // −3, row 1 gives i = 5, which lies outside the box, so the bar is not yet seen.
                const int i = row - piece.y + 1;
                const int j = col - piece.x + 1;
                const bool pieceHere =
                    i >= 1 && i <= 4 && j >= 1 && j <= 4 && piece.shape.filled(i, j);
                // Where the piece covers a cell, its colour is expected; everywhere else, the
                // well's fixed cell.
                const QRgb expected = pieceHere ? piece.colour : game.cell(row, col);
                if (screen[row - 1][col - 1] != expected)
                    return false;
            }
        return true;
    }

    bool wellEmpty() const
    {
        // The search starts at TopRow, so hidden rows above the screen must be empty too.
        for (int row = TetrisGame::TopRow; row <= TetrisGame::BottomRow; ++row)
            for (int col = 1; col <= TetrisGame::Columns; ++col)
                if (game.cell(row, col))
                    return false;
        return true;
    }

    // Only the visible screen is counted, so cells still above row 1 add nothing.
    int filledCellsInColumn(int col) const
    {
        int count = 0;
        for (const auto &row : screen)
            count += row[col - 1] != 0;
        return count;
    }
};

int filledCells(const TetrisShapes::Shape &shape)
{
    int count = 0;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            count += shape.filled(i, j);
    return count;
}

} // namespace

class tst_TetrisGame : public QObject {
    Q_OBJECT

private slots:
    void cellsOfEveryRotation_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("cells");
        // Indexed by kind − 1: kinds 8 and 9 have five cells, kind 10 has one and kind 11 has two.
        const int cells[] = {4, 4, 4, 4, 4, 4, 4, 5, 5, 1, 2};
        for (int kind = 1; kind <= TetrisShapes::KindCount; ++kind)
            QTest::addRow("kind %d", kind) << kind << cells[kind - 1];
    }

    void cellsOfEveryRotation()
    {
        QFETCH(int, kind);
        QFETCH(int, cells);
        // Every rotation of a kind keeps its cell count.
        for (int rotation = 1; rotation <= TetrisShapes::RotationCount; ++rotation)
            QCOMPARE(filledCells(TetrisShapes::shape(kind, rotation)), cells);
    }

    void entryAndDescent_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("entryY");
        QTest::addColumn<int>("column"); // a column the piece fills all the way down its box
        QTest::addColumn<int>("height"); // cells of the piece in that column
        QTest::newRow("vertical bar") << 4 << 2 << -3 << 5 << 4;
        QTest::newRow("horizontal bar") << 4 << 1 << -1 << 4 << 1;
        QTest::newRow("cross") << 8 << 1 << -2 << 5 << 3;
        QTest::newRow("single cell") << 10 << 3 << 0 << 4 << 1;
    }

    void entryAndDescent()
    {
        QFETCH(int, kind);
        QFETCH(int, rotation);
        QFETCH(int, entryY);
        QFETCH(int, column);
        QFETCH(int, height);
        // The script is read as kind, rotation and colour for each piece (spaceDropsAndLocks shows
        // the locked bar in colour 9 and the next piece as kind 8). Only the first piece is drawn
        // at start.
        Game g({kind, rotation, 3});
        g.game.start();
        QCOMPARE(g.game.current().x, 4);
        // At entry the lowest cell sits in row 0. A vertical bar at y = −3 covers rows −3 to 0,
        // and one tick brings its first cell into row 1.
        QCOMPARE(g.game.current().y, entryY);
        QCOMPARE(g.filledCellsInColumn(column), 0);
        // One tick past the height checks that the count stops at the piece's own cells while the
        // piece keeps falling.
        for (int tick = 1; tick <= height + 1; ++tick) {
            g.game.Timer1Timer();
            QCOMPARE(g.game.current().y, entryY + tick);
            QCOMPARE(g.filledCellsInColumn(column), qMin(tick, height));
            QVERIFY(g.screenMatchesWell());
        }
    }

    void rotationAtTheWalls_data()
    {
        // The data rows name the bar's column: entry x is 4, the bar stands in column x + 1 = 5,
        // and a shift of 5 puts it in column 10.
        QTest::addColumn<int>("shift"); // moves right (positive) or left (negative) first
        QTest::addColumn<bool>("turns");
        QTest::newRow("column 10") << 5 << false;
        QTest::newRow("column 9") << 4 << false;
        // Only at columns 8 and 2 does the turned bar fit between the walls. At 9, 10 and 1 it
        // keeps rotation 2, and x does not change in any case.
        QTest::newRow("column 8") << 3 << true;
        QTest::newRow("column 2") << -3 << true;
        QTest::newRow("column 1") << -4 << false;
    }

    void rotationAtTheWalls()
    {
        QFETCH(int, shift);
        QFETCH(bool, turns);
        Game g({kVerticalBar[0], kVerticalBar[1], 0});
        g.game.start();
        for (int n = 0; n < qAbs(shift); ++n)
            g.game.keyDown(shift > 0 ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(g.game.current().x, 4 + shift);
        g.game.keyDown(Qt::Key_Up);
        QCOMPARE(g.game.current().rotation, turns ? 3 : 2);
        QCOMPARE(g.game.current().x, 4 + shift);
    }

    void wallsStopTheMoves()
    {
        Game g({kVerticalBar[0], kVerticalBar[1], 0});
        g.game.start();
        for (int n = 0; n < 12; ++n)
            g.game.keyDown(Qt::Key_Right);
        // Twelve presses go past the wall, which stops the bar at column 10 and, going left, at
        // column 1.
        QCOMPARE(g.game.current().x + 1, 10);
        for (int n = 0; n < 12; ++n)
            g.game.keyDown(Qt::Key_Left);
        QCOMPARE(g.game.current().x + 1, 1);
    }

    void clearingRows_data()
    {
        QTest::addColumn<QVector<int>>("fullRows");  // full but for column 5
        QTest::addColumn<QVector<int>>("holedRows"); // missing columns 5 and 6
        QTest::addColumn<int>("score");
        // Each cleared row scores 10, and four at once score 40 with nothing added.
        QTest::newRow("one row") << QVector<int>{20} << QVector<int>{} << 10;
        QTest::newRow("two rows") << QVector<int>{19, 20} << QVector<int>{} << 20;
        QTest::newRow("four rows, no bonus")
            << QVector<int>{17, 18, 19, 20} << QVector<int>{} << 40;
        QTest::newRow("two rows apart") << QVector<int>{17, 19} << QVector<int>{18, 20} << 20;
        QTest::newRow("none") << QVector<int>{} << QVector<int>{19, 20} << 0;
    }

    void clearingRows()
    {
        QFETCH(QVector<int>, fullRows);
        QFETCH(QVector<int>, holedRows);
        QFETCH(int, score);
        // The bar drops in colour 9 into column 5, filling each full row's gap; the next piece is
        // kind 5, rotation 1, colour 0.
        Game g({kVerticalBar[0], kVerticalBar[1], 9, 5, 1, 0});
        g.game.start();
        for (int row : fullRows)
            g.fillRow(row, {5});
        for (int row : holedRows)
            g.fillRow(row, {5, 6});
        // Blocks above the rows, to be moved down with them, one in the top row.
        for (int row : {1, 16}) {
            g.game.setCell(row, 1, kBlock);
            g.paint(row, 1, kBlock);
        }
        g.game.keyDown(Qt::Key_Space);
        QCOMPARE(g.game.score(), score);
        const int cleared = int(fullRows.size());
        // Blocks above the cleared rows move down by the number of rows cleared, the one in row 1
        // included.
        QCOMPARE(g.game.cell(1 + cleared, 1), kBlock);
        QCOMPARE(g.game.cell(16 + cleared, 1), kBlock);
        // The holed rows keep their hole in column 6 and the bar's cell in column 5.
        for (int n = 0; n < holedRows.size(); ++n) {
            // Holed rows end up stacked at the bottom. In "two rows apart", 17 and 19 clear, and
            // the holed 18 and 20 end in rows 19 and 20.
            const int row = 20 - n;
            QCOMPARE(g.game.cell(row, 6), QRgb(0));
            QVERIFY(g.game.cell(row, 5) != 0);
        }
        QVERIFY(g.screenMatchesWell());
    }

    // A row is full only when every column is: a hole in any column, the first and the last
    // included, keeps the row where it is.
    void rowWithAHoleInAnyColumnStays_data()
    {
        QTest::addColumn<int>("hole");
        // Column 5 is left out because the bar always fills it.
        for (int col = 1; col <= TetrisGame::Columns; ++col)
            if (col != 5) // the bar lands in column 5
                QTest::addRow("hole in column %d", col) << col;
    }

    void rowWithAHoleInAnyColumnStays()
    {
        QFETCH(int, hole);
        Game g({kVerticalBar[0], kVerticalBar[1], 9, 5, 1, 0});
        g.game.start();
        g.fillRow(TetrisGame::BottomRow, {5, hole});
        g.game.keyDown(Qt::Key_Space);
        QCOMPARE(g.game.score(), 0);
        for (int col = 1; col <= TetrisGame::Columns; ++col)
            QCOMPARE(g.game.cell(TetrisGame::BottomRow, col) == 0, col == hole);
        QVERIFY(g.screenMatchesWell());
    }

    void speedLevels_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("interval");
        // Rows are named by score, at 10 per row. Level 1 runs at 500 ms, and each level shown
        // takes 100 ms off, down to 100 ms at level 5.
        QTest::newRow("start") << 0 << 1 << 500;
        QTest::newRow("290") << 29 << 1 << 500;
        QTest::newRow("300") << 30 << 2 << 400;
        QTest::newRow("1000") << 100 << 3 << 300;
        QTest::newRow("3000") << 300 << 4 << 200;
        QTest::newRow("9990") << 999 << 4 << 200;
        QTest::newRow("10000") << 1000 << 5 << 100;
    }

    void speedLevels()
    {
        QFETCH(int, rows);
        QFETCH(int, level);
        QFETCH(int, interval);
        // Each pass fills row 20 but for column 4 and drops a single cell there, clearing exactly
        // one row.
        Game g({10, 1, 4}); // single cells, which enter in column 4
        g.game.start();
        for (int n = 0; n < rows; ++n) {
            g.fillRow(20, {4});
            g.game.keyDown(Qt::Key_Space);
        }
        QCOMPARE(g.game.score(), rows * 10);
        QCOMPARE(g.game.speed(), level);
        QCOMPARE(g.game.timer().interval(), interval);
        // Rising to a new level changes the interval without stopping the timer.
        QVERIFY(g.game.timer().isActive());
    }

    void gameOver_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QVector<int>>("stackColumns"); // filled from row 1 to the bottom
        QTest::addColumn<int>("stackTop");
        QTest::addColumn<bool>("over");
        // The stack runs from stackTop to the bottom, so the entering piece meets it at once.
        QTest::newRow("square on a full stack") << 5 << 1 << QVector<int>{4, 5} << 1 << true;
        QTest::newRow("vertical bar") << 4 << 2 << QVector<int>{5} << 1 << true;
        QTest::newRow("horizontal bar on one column") << 4 << 1 << QVector<int>{7} << 1 << true;
        // With the stack from row 2, the single cell locks in visible row 1 and the game goes on.
        QTest::newRow("cell locked in row 1") << 10 << 1 << QVector<int>{4} << 2 << false;
    }

    void gameOver()
    {
        QFETCH(int, kind);
        QFETCH(int, rotation);
        QFETCH(QVector<int>, stackColumns);
        QFETCH(int, stackTop);
        QFETCH(bool, over);
        Game g({kind, rotation, 6});
        g.game.start();
        for (int col : stackColumns)
            for (int row = stackTop; row <= TetrisGame::BottomRow; ++row)
                g.game.setCell(row, col, kBlock);
        // At most two ticks are run, stopping early once the game has ended.
        for (int tick = 0; tick < 2 && g.game.gameStarted(); ++tick)
            g.game.Timer1Timer();
        QCOMPARE(g.ends, over ? 1 : 0);
        QCOMPARE(g.game.gameStarted(), !over);
        QCOMPARE(g.game.timer().isActive(), !over);
        // Game over empties the well and turns on only start and exit.
        QCOMPARE(g.wellEmpty(), over);
        QCOMPARE(g.game.toolbar().start, over);
        QCOMPARE(g.game.toolbar().exit, over);
    }

    void keysThatDoNothing_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("key");
        const std::pair<const char *, int> keys[] = {{"left", Qt::Key_Left},
                                                     {"right", Qt::Key_Right},
                                                     {"up", Qt::Key_Up},
                                                     {"down", Qt::Key_Down},
                                                     {"space", Qt::Key_Space}};
        // Every movement key is tried in each of the three blocking states.
        for (const char *state : {"paused", "paused by key", "row 0 filled"})
            for (const auto &[name, key] : keys)
                QTest::addRow("%s, %s", state, name) << state << key;
        // When stopped, only pause and space are tried.
        QTest::newRow("stopped, pause") << "stopped" << int(Qt::Key_Pause);
        QTest::newRow("stopped, space") << "stopped" << int(Qt::Key_Space);
        QTest::newRow("row 0 filled, pause") << "row 0 filled" << int(Qt::Key_Pause);
    }

    void keysThatDoNothing()
    {
        QFETCH(QString, state);
        QFETCH(int, key);
        Game g({3, 1, 2});
        g.game.start();
        // Two ticks bring the piece down before the state is set.
        g.game.Timer1Timer();
        g.game.Timer1Timer();
        if (state == "paused")
            g.game.pause();
        else if (state == "paused by key")
            g.game.keyDown(Qt::Key_Pause);
        else if (state == "stopped")
            g.game.stop();
        else
            g.game.setCell(0, 10, kBlock);
        const bool running = g.game.timer().isActive();
        const Figure before = g.game.current();
        // keyDown returns false when the key has no effect.
        QVERIFY(!g.game.keyDown(key));
        QCOMPARE(g.game.current().x, before.x);
        QCOMPARE(g.game.current().y, before.y);
        QCOMPARE(g.game.current().rotation, before.rotation);
        QCOMPARE(g.game.timer().isActive(), running);
        // Row 20, column 5 staying empty shows that space did not drop the piece.
        QCOMPARE(g.game.cell(20, 5), QRgb(0));
    }

    void pauseKeyToggles()
    {
        Game g({3, 1, 2});
        g.game.start();
        const TetrisGame::Toolbar running = g.game.toolbar();
        // The key pauses, resumes and then pauses again. Unlike pause(), it leaves the toolbar as
        // it was while running ("paused by key" in toolbarStates).
        QVERIFY(g.game.keyDown(Qt::Key_Pause));
        QVERIFY(!g.game.timer().isActive());
        QVERIFY(g.game.keyDown(Qt::Key_Pause));
        QVERIFY(g.game.timer().isActive());
        QVERIFY(g.game.keyDown(Qt::Key_Pause));
        // The key leaves the toolbar as it was.
        QCOMPARE(g.game.toolbar().start, running.start);
        QCOMPARE(g.game.toolbar().pause, running.pause);
        QCOMPARE(g.game.toolbar().stop, running.stop);
    }

    void spaceDropsAndLocks_data()
    {
        QTest::addColumn<int>("obstacleRow"); // a block in column 5; 0 for none
        QTest::addColumn<int>("bottom");      // the bar's lowest row once dropped
        QTest::newRow("empty well") << 0 << 20;
        QTest::newRow("block in row 15") << 15 << 14;
        QTest::newRow("block in row 5") << 5 << 4;
    }

    void spaceDropsAndLocks()
    {
        QFETCH(int, obstacleRow);
        QFETCH(int, bottom);
        Game g({kVerticalBar[0], kVerticalBar[1], 9, 8, 1, 2});
        g.game.start();
        if (obstacleRow)
            g.game.setCell(obstacleRow, 5, kBlock);
        QVERIFY(g.game.keyDown(Qt::Key_Space));
        for (int row = bottom - 3; row <= bottom; ++row)
            QCOMPARE(g.game.cell(row, 5), TetrisShapes::colour(9));
        QCOMPARE(g.game.cell(bottom - 4, 5), QRgb(0));
        // Locked at once: the next piece is already in, at its entry place.
        QCOMPARE(g.game.current().kind, 8);
        QCOMPARE(g.game.current().y, -2);
        QCOMPARE(g.game.score(), 0);
    }

    void downLocksWhenItCannotMove()
    {
        Game g({10, 1, 0, 10, 1, 1});
        g.game.start();
        g.game.setCell(2, 4, kBlock);
        QVERIFY(g.game.keyDown(Qt::Key_Down));
        QCOMPARE(g.game.current().y, 1);
        QVERIFY(g.game.keyDown(Qt::Key_Down));
        QCOMPARE(g.game.cell(1, 4), TetrisShapes::colour(0));
        QCOMPARE(g.game.current().y, 0);
        QCOMPARE(g.game.current().colour, TetrisShapes::colour(1));
    }

    void toolbarStates_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("enabled"); // start, pause, stop, exit
        // Four digits in the order start, pause, stop, exit; 1 means enabled.
        QTest::newRow("opened") << ""
                                << "1001";
        QTest::newRow("running") << "start"
                                 << "0110";
        QTest::newRow("paused") << "start pause"
                                << "1010";
        QTest::newRow("resumed") << "start pause start"
                                 << "0110";
        QTest::newRow("stopped while running") << "start stop"
                                               << "1001";
        QTest::newRow("stopped while paused") << "start pause stop"
                                              << "1001";
        QTest::newRow("paused by key") << "start key"
                                       << "0110";
    }

    void toolbarStates()
    {
        QFETCH(QString, actions);
        QFETCH(QString, enabled);
        Game g({1, 1, 1});
        // Actions run in order; any word other than start, pause or stop presses the Pause key.
        for (const QString &action : actions.split(' ', Qt::SkipEmptyParts)) {
            if (action == "start")
                g.game.start();
            else if (action == "pause")
                g.game.pause();
            else if (action == "stop")
                g.game.stop();
            else
                g.game.keyDown(Qt::Key_Pause);
        }
        const TetrisGame::Toolbar &t = g.game.toolbar();
        // The four flags are joined into one string, so a single comparison reports the whole
        // toolbar.
        const QString shown = QString("%1%2%3%4").arg(t.start).arg(t.pause).arg(t.stop).arg(t.exit);
        QCOMPARE(shown, enabled);
    }
};

QTEST_GUILESS_MAIN(tst_TetrisGame)
#include "tst_TetrisGame.moc"
