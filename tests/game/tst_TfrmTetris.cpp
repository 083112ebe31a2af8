/*
 * Drives the Tetris tool window through real key presses and direct timer ticks, and checks its
 * toolbar, pictures, score fields, accessibility text and closing rules. Each test builds a
 * Window, which feeds the game a fixed random script, answers every message box at once while
 * keeping its text, and shows the form until it is active. Keys go to whichever widget holds
 * focus, so F2, Esc, Delete and the arrows take the path a player's keys take. Pictures are
 * checked by sampling the colour at the centre of a cell.
 */
#include "game/widgets/TfrmTetris.h"

#include "game/TetrisCells.h"
#include "game/widgets/GamePicture.h"
#include "tests/support/ScriptedRandom.h"
#include "ui/TfrmDoalog.h"

#include <QAccessible>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolBar>

namespace {

// Colour numbers for TetrisShapes::colour; both values also sit in the random script, so the
// pictures can be checked against the colours the script chose.
constexpr int kRed = 9;
constexpr int kBlue = 1;

// The game window, shown and active, whose pieces are red vertical bars with blue crosses next;
// every message is answered at once and remembered.
struct Window {
    TfrmTetris frm{std::make_unique<ScriptedRandom>(QVector<int>{4, 2, kRed, 8, 1, kBlue})};
    QStringList messages;

    Window()
    {
        // The hook captures this and stays installed for the Window's whole life, so the
        // destructor must clear it; otherwise a later dialog would call into a destroyed object.
        TfrmDoalog::seams().respond = [this](const QString &text, TfrmDoalog::Kind) {
            messages << text;
            return int(TfrmDoalog::ResultOk);
        };
        frm.show();
        // Without an active window the key clicks below may not reach the form, so the run stops
        // here rather than failing in confusing ways later.
        if (!QTest::qWaitForWindowActive(&frm))
            qFatal("the game window did not become active");
    }
    ~Window() { TfrmDoalog::seams().respond = nullptr; }

    void press(int key)
    {
        // Sending to the focus widget lets shortcuts and the well's own key handling see the key
        // as a real one would; while nothing has focus, the form itself gets it.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &frm;
        QTest::keyClick(target, Qt::Key(key));
    }

    QString toolbar() const
    {
        // Four digits, each 1 or 0 from the bool widened to int, in the order Start, Pause, Stop,
        // Exit: "0110" means Start and Exit are off while Pause and Stop are on.
        return QString("%1%2%3%4")
            .arg(frm.btnStart->isEnabled())
            .arg(frm.btnPause->isEnabled())
            .arg(frm.btnStop->isEnabled())
            .arg(frm.mnuExit->isEnabled());
    }
};

QColor centreOf(const GamePicture *picture, int row, int col)
{
    // Taking the centre pixel of the cell's square means the cell's edges never decide the colour.
    return picture->image().pixelColor(TetrisCells::squareOf(row, col).center());
}

} // namespace

class tst_TfrmTetris : public QObject {
    Q_OBJECT

private slots:
    void layout()
    {
        Window w;
        TfrmTetris &f = w.frm;
        // The title keeps its padding spaces and is compared exactly.
        QCOMPARE(f.windowTitle(), QString("     Відпочинемо?      "));
        QCOMPARE(f.windowType(), Qt::Tool);
        // Closed by its own button or the frame's; never minimised on its own.
        QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        // Each frame is 4 pixels larger each way than its picture, with the picture set 2 pixels
        // in: 154 = 150 + 2 + 2, and likewise 64 = 60 + 4 for the next-piece panel.
        QCOMPARE(f.pnlWell->geometry(), QRect(20, 40, 154, 304));
        QCOMPARE(f.imWell->geometry(), QRect(2, 2, 150, 300));
        QCOMPARE(f.pnlNext->geometry(), QRect(194, 40, 64, 64));
        QCOMPARE(f.imNext->geometry(), QRect(2, 2, 60, 60));
        QVERIFY(f.ToolBar1->geometry().bottom() < f.pnlWell->y());
        // The well's frame ends at y 344 (40 + 304), so the window must leave more than 30 pixels
        // beneath it.
        QVERIFY(f.height() > 40 + 304 + 30);
        // Both fields stay empty until a game starts.
        QVERIFY(f.edScore->text().isEmpty());
        QVERIFY(f.edSpeed->text().isEmpty());
    }

    void toolbarByKeys_data()
    {
        QTest::addColumn<QVector<int>>("keys");
        QTest::addColumn<QString>("enabled"); // Старт, Пауза, Стоп, Закрити
        // Before any game, only Start and Exit are on.
        QTest::newRow("opened") << QVector<int>{} << "1001";
        QTest::newRow("F2 starts") << QVector<int>{Qt::Key_F2} << "0110";
        QTest::newRow("Esc pauses") << QVector<int>{Qt::Key_F2, Qt::Key_Escape} << "1010";
        QTest::newRow("F2 resumes")
            << QVector<int>{Qt::Key_F2, Qt::Key_Escape, Qt::Key_F2} << "0110";
        QTest::newRow("Del stops") << QVector<int>{Qt::Key_F2, Qt::Key_Delete} << "1001";
        QTest::newRow("Del stops a paused game")
            << QVector<int>{Qt::Key_F2, Qt::Key_Escape, Qt::Key_Delete} << "1001";
        // The Pause key is not Esc: after it the toolbar still shows a running game.
        QTest::newRow("Pause key leaves the toolbar")
            << QVector<int>{Qt::Key_F2, Qt::Key_Pause} << "0110";
    }

    void toolbarByKeys()
    {
        QFETCH(QVector<int>, keys);
        QFETCH(QString, enabled);
        Window w;
        for (int key : keys)
            w.press(key);
        QCOMPARE(w.toolbar(), enabled);
        // No key in these rows closes the window, Esc included.
        QVERIFY(w.frm.isVisible());
    }

    void playedWithTheKeyboard()
    {
        Window w;
        TfrmTetris &f = w.frm;
        // Starting hands the focus to the well, so the arrow and space presses below reach it
        // through press.
        w.press(Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), f.pnlWell);
        QCOMPARE(f.edScore->text(), QString("0"));
        QCOMPARE(f.edSpeed->text(), QString("1"));
        // The preview shows the script's second piece in blue, while cell (1, 1) stays background.
        QCOMPARE(centreOf(f.imNext, 2, 2), QColor::fromRgb(TetrisShapes::colour(kBlue)));
        QCOMPARE(centreOf(f.imNext, 1, 1), TetrisCells::Background);
        // The ticks are called directly instead of waiting on the game's timer, so the position
        // after four steps is exact: the bar then covers rows 1 to 4 of column 5.
        for (int tick = 0; tick < 4; ++tick)
            f.game().Timer1Timer();
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(centreOf(f.imWell, row, 5), QColor::fromRgb(TetrisShapes::colour(kRed)));
        // One step left moves the whole bar to column 4, which leaves row 1 of column 5 empty.
        w.press(Qt::Key_Left);
        QCOMPARE(centreOf(f.imWell, 1, 4), QColor::fromRgb(TetrisShapes::colour(kRed)));
        QCOMPARE(centreOf(f.imWell, 1, 5), TetrisCells::Background);
        // Space drops the bar at once; its landing in row 20 shows both in the game's cells and in
        // the picture.
        w.press(Qt::Key_Space);
        QCOMPARE(f.game().cell(20, 4), TetrisShapes::colour(kRed));
        QCOMPARE(centreOf(f.imWell, 20, 4), QColor::fromRgb(TetrisShapes::colour(kRed)));
        // Once the bar has landed, the current piece must be kind 8, taken from the script.
        QCOMPARE(f.game().current().kind, 8);
    }

    // The well has the focus while a game runs: a screen reader finds a picture there that
    // tells the score, which follows the game and goes when it stops.
    void wellReadsAsAPictureWithTheScore_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("description");
        QTest::newRow("no game") << ""
                                 << "";
        QTest::newRow("started") << "start"
                                 << "Рахунок: 0";
        QTest::newRow("stopped") << "start stop"
                                 << "";
    }

    void wellReadsAsAPictureWithTheScore()
    {
        QFETCH(QString, moves);
        QFETCH(QString, description);
        Window w;
        // Moves are written as words so the data rows read plainly; any word other than "start"
        // presses Delete.
        for (const QString &move : moves.split(' ', Qt::SkipEmptyParts))
            w.press(move == "start" ? Qt::Key_F2 : Qt::Key_Delete);
        QAccessibleInterface *well = QAccessible::queryAccessibleInterface(w.frm.pnlWell);
        // Both panels are graphics with fixed names, and only the well carries a description,
        // which is empty whenever no game runs.
        QCOMPARE(well->role(), QAccessible::Graphic);
        QCOMPARE(well->text(QAccessible::Name), QStringLiteral("Ігрове поле"));
        QCOMPARE(well->text(QAccessible::Description), description);
        QAccessibleInterface *next = QAccessible::queryAccessibleInterface(w.frm.pnlNext);
        QCOMPARE(next->role(), QAccessible::Graphic);
        QCOMPARE(next->text(QAccessible::Name), QStringLiteral("Наступна фігура"));
    }

    void endOfGame()
    {
        Window w;
        TfrmTetris &f = w.frm;
        w.press(Qt::Key_F2);
        // Column 5 is filled from top to bottom, so that a single tick is enough to end the game.
        for (int row = 1; row <= 20; ++row)
            f.game().setCell(row, 5, TetrisShapes::colour(0));
        f.game().Timer1Timer();
        // Exactly one message is shown, answered at once by the Window's hook.
        QCOMPARE(w.messages, QStringList{"Нажаль... Все..."});
        QCOMPARE(w.toolbar(), QString("1001"));
        QVERIFY(f.edScore->text().isEmpty());
        QVERIFY(f.edSpeed->text().isEmpty());
        // At the end both pictures are painted over in the window's face colour, not in the
        // background colour of an empty cell.
        const QColor face = f.palette().color(QPalette::Window);
        QCOMPARE(centreOf(f.imWell, 20, 5), face);
        QCOMPARE(centreOf(f.imNext, 2, 2), face);
        QCOMPARE(f.game().cell(0, 5), QRgb(0));
    }

    void closingOnlyWithoutAGame_data()
    {
        QTest::addColumn<QVector<int>>("keys");
        QTest::addColumn<bool>("closes");
        QTest::newRow("no game") << QVector<int>{} << true;
        QTest::newRow("paused game") << QVector<int>{Qt::Key_F2, Qt::Key_Escape} << false;
        QTest::newRow("stopped game") << QVector<int>{Qt::Key_F2, Qt::Key_Delete} << true;
    }

    void closingOnlyWithoutAGame()
    {
        QFETCH(QVector<int>, keys);
        QFETCH(bool, closes);
        Window w;
        for (int key : keys)
            w.press(key);
        // Every row presses Esc once more just before asking to close; close() must then be
        // refused while a paused game remains, and honoured with no game or with a stopped one.
        w.press(Qt::Key_Escape);
        w.frm.close();
        QCOMPARE(w.frm.isVisible(), !closes);
    }
};

QTEST_MAIN(tst_TfrmTetris)
#include "tst_TfrmTetris.moc"
