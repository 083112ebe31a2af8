#include "game/widgets/TfrmTetris.h"

#include "game/TetrisCells.h"
#include "game/widgets/GamePicture.h"
#include "platform/widgets/AccessibleRole.h"
#include "ui/TfrmDoalog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int kWellLeft = 20;
constexpr int kWellTop = 40;
const QSize kWellPanel(154, 304);
const QSize kNextPanel(64, 64);
constexpr int kPanelBorder = 2;
constexpr int kFieldsLeft = kWellLeft + 154 + 20;
constexpr int kFieldWidth = 60;

// The height of a one-line menu bar in the current style, which the window adds to its height.
int menuBarHeight()
{
    QMenuBar bar;
    bar.addMenu(QStringLiteral("М"));
    return bar.sizeHint().height();
}

QFrame *sunkenPanel(QWidget *parent, QPoint position, QSize size)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(kPanelBorder);
    panel->setGeometry(QRect(position, size));
    return panel;
}

} // namespace

void TfrmTetris::Appear(QWidget *owner)
{
    TfrmTetris frmTetris(std::make_unique<SystemRandom>(), owner);
    frmTetris.exec();
}

TfrmTetris::TfrmTetris(std::unique_ptr<RandomSource> random, QWidget *parent)
    // A tool window of its owner with a title and a close button only. Naming the close button
    // is what keeps the window manager from offering every button: minimising the game alone
    // would hide the whole program with it.
    : QDialog(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_random(std::move(random))
    , m_game(*m_random)
{
    setObjectName(QStringLiteral("frmTetris"));
    setWindowTitle(QStringLiteral("     Відпочинемо?      "));
    buildToolbar();
    buildPictures();
    edScore = makeField(QStringLiteral("Рахунок"), kWellTop + kNextPanel.height() + 20);
    edSpeed = makeField(QStringLiteral("Швидкість"), kWellTop + kNextPanel.height() + 48);
    setFixedSize(kFieldsLeft + 64 + kFieldWidth + 20,
                 kWellTop + kWellPanel.height() + 30 + menuBarHeight());
    ToolBar1->setGeometry(0, 0, width(), ToolBar1->sizeHint().height());

    connect(&m_game, &TetrisGame::squareDrawn, imWell, &GamePicture::drawSquare);
    connect(&m_game, &TetrisGame::squareErased, imWell, &GamePicture::eraseSquare);
    connect(&m_game, &TetrisGame::wellCleared, imWell,
            [this] { imWell->fill(TetrisCells::Background); });
    connect(&m_game, &TetrisGame::nextFigureMade, this, &TfrmTetris::showNextFigure);
    connect(&m_game, &TetrisGame::scoreChanged, edScore, qOverload<int>(&QLabel::setNum));
    connect(&m_game, &TetrisGame::scoreChanged, pnlWell, [this](int score) {
        pnlWell->setAccessibleDescription(QStringLiteral("Рахунок: %1").arg(score));
    });
    connect(&m_game, &TetrisGame::speedChanged, edSpeed, qOverload<int>(&QLabel::setNum));
    connect(&m_game, &TetrisGame::toolbarChanged, this, &TfrmTetris::showToolbar);
    connect(&m_game, &TetrisGame::ended, this, &TfrmTetris::endOfGame);
    connect(&m_game, &TetrisGame::stopped, this, &TfrmTetris::gameStopped);
    showToolbar();
    // The window sees every key before the control that has the focus.
    qApp->installEventFilter(this);
}

void TfrmTetris::buildToolbar()
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar1->setIconSize(QSize(16, 16));
    const auto addButton = [this](QStyle::StandardPixmap picture, const QString &caption,
                                  const QKeySequence &shortcut, void (TfrmTetris::*handler)()) {
        QAction *action = ToolBar1->addAction(style()->standardIcon(picture), caption);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    btnStart = addButton(QStyle::SP_MediaPlay, QStringLiteral("Старт"), Qt::Key_F2,
                         &TfrmTetris::btnStartClick);
    btnPause = addButton(QStyle::SP_MediaPause, QStringLiteral("Пауза"), Qt::Key_Escape,
                         &TfrmTetris::btnPauseClick);
    btnStop = addButton(QStyle::SP_MediaStop, QStringLiteral("Стоп"), Qt::Key_Delete,
                        &TfrmTetris::btnStopClick);
    auto *spacer = new QWidget(ToolBar1);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(spacer);
    mnuExit = addButton(QStyle::SP_DialogCloseButton, QStringLiteral("Закрити"), QKeySequence(),
                        &TfrmTetris::mnuExitClick);
}

void TfrmTetris::buildPictures()
{
    pnlWell = sunkenPanel(this, {kWellLeft, kWellTop}, kWellPanel);
    pnlWell->setFocusPolicy(Qt::StrongFocus);
    imWell = new GamePicture(kWellPanel - QSize(2 * kPanelBorder, 2 * kPanelBorder), pnlWell);
    imWell->move(kPanelBorder, kPanelBorder);
    pnlNext = sunkenPanel(this, {kFieldsLeft, kWellTop}, kNextPanel);
    imNext = new GamePicture(kNextPanel - QSize(2 * kPanelBorder, 2 * kPanelBorder), pnlNext);
    imNext->move(kPanelBorder, kPanelBorder);
    // The well takes the keys of the game, so it is what a screen reader finds focused: a
    // picture that tells the score it cannot show.
    AccessibleRole::set(pnlWell, QAccessible::Graphic);
    pnlWell->setAccessibleName(QStringLiteral("Ігрове поле"));
    AccessibleRole::set(pnlNext, QAccessible::Graphic);
    pnlNext->setAccessibleName(QStringLiteral("Наступна фігура"));
}

QLabel *TfrmTetris::makeField(const QString &caption, int top)
{
    auto *label = new QLabel(caption, this);
    label->setGeometry(kFieldsLeft, top, 64, 21);
    auto *field = new QLabel(this);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setAlignment(Qt::AlignCenter);
    QFont bold = field->font();
    bold.setBold(true);
    field->setFont(bold);
    field->setGeometry(kFieldsLeft + 64, top, kFieldWidth, 21);
    return field;
}

void TfrmTetris::btnStartClick()
{
    if (!m_game.gameStarted())
        pnlWell->setFocus();
    m_game.start();
}

void TfrmTetris::btnPauseClick()
{
    m_game.pause();
}

void TfrmTetris::btnStopClick()
{
    m_game.stop();
}

void TfrmTetris::mnuExitClick()
{
    accept();
}

bool TfrmTetris::FormKeyDown(int key)
{
    return m_game.keyDown(key);
}

void TfrmTetris::showToolbar()
{
    const TetrisGame::Toolbar &toolbar = m_game.toolbar();
    btnStart->setEnabled(toolbar.start);
    btnPause->setEnabled(toolbar.pause);
    btnStop->setEnabled(toolbar.stop);
    mnuExit->setEnabled(toolbar.exit);
}

void TfrmTetris::showNextFigure()
{
    imNext->fill(TetrisCells::Background);
    const Figure &next = m_game.next();
    next.shape.forEachFilled([&](int i, int j) { imNext->drawSquare(i, j, next.colour); });
}

void TfrmTetris::endOfGame()
{
    InfoDlg(QStringLiteral("Нажаль... Все..."));
}

void TfrmTetris::gameStopped()
{
    const QColor face = palette().color(QPalette::Window);
    imWell->fill(face);
    imNext->fill(face);
    edScore->clear();
    edSpeed->clear();
    pnlWell->setAccessibleDescription(QString());
}

// Closing is allowed exactly when "Закрити" is: never while a game is started.
void TfrmTetris::reject()
{
    if (mnuExit->isEnabled())
        QDialog::reject();
}

void TfrmTetris::closeEvent(QCloseEvent *event)
{
    if (mnuExit->isEnabled())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// A window manager may minimise the game all the same (some offer the button whatever the
// window asks, and take its owner down with it): the game comes back at once, with the window
// that opened it, rather than leave the program hidden behind an open modal window.
void TfrmTetris::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    QTimer::singleShot(0, this, [this] {
        if (parentWidget() && parentWidget()->window()->isMinimized())
            parentWidget()->window()->showNormal();
        showNormal();
        activateWindow();
    });
}

bool TfrmTetris::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if ((widget == this || isAncestorOf(widget))
            && FormKeyDown(static_cast<QKeyEvent *>(event)->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmTetris::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
