#pragma once

#include "game/RandomSource.h"
#include "game/TetrisGame.h"

#include <QDialog>

#include <memory>

class GamePicture;
class QAction;
class QFrame;
class QLabel;
class QToolBar;

// The falling-blocks game's window: a toolbar, the well and the next piece's preview, the score
// and the speed level. The game's rules decide; the window paints what they announce and passes
// the keys on before any control sees them.
class TfrmTetris final : public QDialog {
    Q_OBJECT

public:
    // Opens the game modally over the owner and frees it when it closes.
    static void Appear(QWidget *owner = nullptr);

    explicit TfrmTetris(std::unique_ptr<RandomSource> random, QWidget *parent = nullptr);

    TetrisGame &game() { return m_game; }

    void btnStartClick();
    void btnPauseClick();
    void btnStopClick();
    void mnuExitClick();
    // True when the key was the game's.
    bool FormKeyDown(int key);

    QToolBar *ToolBar1 = nullptr;
    QAction *btnStart = nullptr;
    QAction *btnPause = nullptr;
    QAction *btnStop = nullptr;
    QAction *mnuExit = nullptr;
    QFrame *pnlWell = nullptr;
    GamePicture *imWell = nullptr;
    QFrame *pnlNext = nullptr;
    GamePicture *imNext = nullptr;
    QLabel *edScore = nullptr;
    QLabel *edSpeed = nullptr;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildToolbar();
    void buildPictures();
    QLabel *makeField(const QString &caption, int top);
    void showToolbar();
    void showNextFigure();
    void endOfGame();
    void gameStopped();

    std::unique_ptr<RandomSource> m_random;
    TetrisGame m_game;
};
