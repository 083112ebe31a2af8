#include "wizard/TfrmMain.h"

#include "data/TDM.h"
#include "platform/ActionGuard.h"
#include "platform/TextScale.h"
#include "platform/widgets/AccessibleRole.h"
#include "platform/widgets/ClickOnce.h"
#include "platform/widgets/CurrentPageStack.h"
#include "platform/widgets/CursorToButton.h"
#include "platform/widgets/ScreenFit.h"
#include "platform/widgets/SharedPlace.h"
#include "platform/widgets/WindowDragger.h"
#include "ui/TfrmDoalog.h"
#include "wizard/DocumentLink.h"
#include "wizard/PrintFlow.h"
#include "wizard/SidePanel.h"
#include "wizard/StepIcons.h"
#include "wizard/StepList.h"
#include "wizard/StepPage.h"
#include "wizard/StepRegistry.h"
#include "wizard/StepTextView.h"
#include "wizard/TfrmAbout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSessionManager>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QColor kPanel(244, 248, 253);

void focusIfPossible(QWidget *widget)
{
    if (widget && widget->isVisible() && widget->isEnabled()
        && widget->focusPolicy() != Qt::NoFocus)
        widget->setFocus();
}

// The design's sizes at 96 dpi: the window, the side panel's width, the button bar's height and
// its buttons' height. The window grows from them as the desktop's text needs.
constexpr QSize kDesignSize(835, 515);
constexpr int kSidePanelWidth = 225;
constexpr int kPageWidth = kDesignSize.width() - kSidePanelWidth;
constexpr int kButtonBarHeight = 67;
constexpr int kButtonHeight = 44;

QPushButton *makeButton(QWidget *bar, const char *name, const char *caption, const char *hint,
                        int width)
{
    auto *button = new QPushButton(QString::fromUtf8(caption), bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(hint));
    button->setMinimumSize(width, kButtonHeight);
    return button;
}

QVBoxLayout *bareColumn(QWidget *owner)
{
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

// A button that shows only its picture; the caption stays as its accessible name.
void showPictureOnly(QPushButton *button, const QString &symbol, const QColor &colour)
{
    button->setAccessibleName(button->text().trimmed());
    button->setText(QString());
    button->setIcon(StepIcons::tile(symbol, colour, 32));
    button->setIconSize(QSize(32, 32));
}

} // namespace

TfrmMain::TfrmMain(TDM &dm, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , DM(dm)
    , m_dragger(new WindowDragger(*this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("КАДО 2014 - Реєстрація"));
    // A plain top-level widget reads as a filler; this one is the program's main window.
    AccessibleRole::set(this, QAccessible::Window);
    QPalette panel = palette();
    panel.setColor(QPalette::Window, kPanel);
    setPalette(panel);
    setAutoFillBackground(true);

    auto *gbxVisio = new QWidget(this);
    gbxVisio->setObjectName(QStringLiteral("gbxVisio"));
    gbxVisio->setFixedWidth(TextScale::grown(kSidePanelWidth));
    auto *gbxData = new QWidget(this);
    gbxData->setObjectName(QStringLiteral("gbxData"));
    auto *gbxButtons = new QWidget(this);
    gbxButtons->setObjectName(QStringLiteral("gbxButtons"));
    gbxButtons->setMinimumHeight(kButtonBarHeight);
    gbxButtons->setStyleSheet(
        QStringLiteral("#gbxButtons { border-top: 1px solid rgb(171, 197, 216); }"));

    buildButtonBar(gbxButtons);
    buildSidePanel(gbxVisio);
    // The category and establishment lists the pages offer hold the edition's rows only.
    DM.ApplyEditionFilters();
    buildPages(gbxData);
    auto *upper = new QHBoxLayout;
    upper->setSpacing(0);
    upper->addWidget(gbxVisio);
    upper->addWidget(gbxData, 1);
    QVBoxLayout *window = bareColumn(this);
    window->addLayout(upper, 1);
    window->addWidget(gbxButtons);
    growToContents();
    for (QWidget *groupBox : {gbxVisio, gbxData, gbxButtons})
        m_dragger->attach(groupBox);
    // Outside a dialog Qt presses a focused button by Space only; a keyboard user expects
    // Enter to press it too, as in the program's own dialog.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);

    guardedConnect(qApp, &QGuiApplication::commitDataRequest, this,
                   [this](QSessionManager &manager) {
                       if (!FormCloseQuery())
                           manager.cancel();
                   });
    FormCreate();
}

void TfrmMain::buildButtonBar(QWidget *bar)
{
    btnExit = makeButton(bar, "btnExit", "  Вихід ", "Перервати процес та закрити програму", 82);
    btnAbout = makeButton(bar, "btnAbout", "Про програму", "Інформація про програму", 82);
    btnRewind = makeButton(bar, "btnRewind", "Повернутись", "Попередній крок (Alt+←)", 110);
    btnStart = makeButton(bar, "btnStart", "СТАРТ", "Почати роботу з програмою", 110);
    btnForward = makeButton(bar, "btnForward", "Далі       ", "Наступний крок (Alt+→)", 110);
    btnFinish = makeButton(bar, "btnFinish", "ФІНІШ", "Закрити програму", 110);
    showPictureOnly(btnExit, QStringLiteral("\u2716"), QColor(190, 30, 30));
    showPictureOnly(btnAbout, QStringLiteral("?"), QColor(40, 100, 180));
    // The keys a wizard's user expects for its steps, from wherever the keyboard is; a screen
    // reader tells them with the buttons. Only the shown one of the buttons sharing a place
    // answers its key.
    btnRewind->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    for (QPushButton *button : {btnStart, btnForward})
        button->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    QFont bold = btnStart->font();
    bold.setBold(true);
    for (QPushButton *button : {btnRewind, btnStart, btnForward, btnFinish})
        button->setFont(bold);

    // The start, forward and finish buttons take turns in one place at the right.
    auto *leadingOn = new SharedPlace(QSize(110, kButtonHeight), bar);
    for (QPushButton *button : {btnStart, btnForward, btnFinish})
        leadingOn->add(button);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(23, 10, 25, 13);
    row->setSpacing(22);
    row->addWidget(btnExit);
    row->addWidget(btnAbout);
    row->addStretch(1);
    row->addWidget(btnRewind);
    row->addSpacing(34 - row->spacing());
    row->addWidget(leadingOn);

    m_clickOnce = new ClickOnce(this);
    for (QPushButton *button : {btnRewind, btnStart, btnForward, btnFinish})
        m_clickOnce->guard(button);
    for (QPushButton *button : {btnStart, btnForward})
        guardedConnect(button, &QPushButton::clicked, this, [this] { NavigateButtonClick(1); });
    guardedConnect(btnRewind, &QPushButton::clicked, this, [this] { NavigateButtonClick(-1); });
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
    guardedConnect(btnFinish, &QPushButton::clicked, this, [this] {
        DM.CardInProgress = false;
        close();
    });
    guardedConnect(btnAbout, &QPushButton::clicked, this, [this] { TfrmAbout::Appear(DM, this); });
}

void TfrmMain::buildSidePanel(QWidget *gbxVisio)
{
    pcLeftSide = new SidePanel(DM.dsProcess, gbxVisio);
    bareColumn(gbxVisio)->addWidget(pcLeftSide);
    // A document opens in the preview; the record and the step are left as they were.
    guardedConnect(pcLeftSide, &SidePanel::documentChosen, this, [this](int index) {
        previewReport(m_reports.*kInformationDocuments.at(index).report, DM, this);
    });
}

void TfrmMain::buildPages(QWidget *gbxData)
{
    // The steps scroll where the screen cannot hold the window they need (large text on a
    // small screen); the side panel and the buttons stay in sight.
    sbSteps = new QScrollArea(gbxData);
    sbSteps->setObjectName(QStringLiteral("sbSteps"));
    sbSteps->setFrameShape(QFrame::NoFrame);
    sbSteps->setWidgetResizable(true);
    sbSteps->setFocusPolicy(Qt::NoFocus); // the keyboard stops at the step's controls only
    pcSteps = new CurrentPageStack;
    pcSteps->setObjectName(QStringLiteral("pcSteps"));
    sbSteps->setWidget(pcSteps);
    bareColumn(gbxData)->addWidget(sbSteps);
    // A step starts at its top, and whatever takes the keyboard comes into sight, by Tab, by
    // Enter moving on, or by a step's entry.
    guardedConnect(pcSteps, &QStackedWidget::currentChanged, this,
                   [this] { sbSteps->verticalScrollBar()->setValue(0); });
    guardedConnect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && pcSteps->isAncestorOf(now))
            sbSteps->ensureWidgetVisible(now);
    });
    const StepContext context{DM, m_reports};
    const MemTable &process = DM.mdProcess;
    const int tagField = process.requireField(Process::PageTag);
    const int nameField = process.requireField(Process::PageName);
    for (int row = 0; row < process.recordCount(); ++row) {
        const int tag = process.valueAt(row, tagField).toInt();
        addPage(tag, process.valueAt(row, nameField).toString(), makeStepPage(tag, context));
    }
}

void TfrmMain::addPage(int tag, const QString &name, StepPage *page)
{
    page->setObjectName(QStringLiteral("tsStep%1").arg(tag));
    // The keyboard starts inside the step it enters, so a screen reader announces the step by
    // this name before the control.
    AccessibleRole::set(page, QAccessible::Grouping);
    page->setAccessibleName(name);
    m_dragger->attach(page);
    pcSteps->addWidget(page);
    m_steps.append({tag, page});
    guardedConnect(page, &StepPage::answerChanged, this, [this, page] { CheckEditorsState(page); });
    guardedConnect(page, &StepPage::completed, this, &TfrmMain::leadOn);
    guardedConnect(page, &StepPage::goOnAsked, this, [this] {
        for (QPushButton *button : {btnFinish, btnForward})
            if (button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
    });
    // The text of a step drags the window as the page around it does.
    for (StepTextView *text : page->findChildren<StepTextView *>())
        m_dragger->attach(text->viewport());
    for (QWidget *editor : page->dataEditors())
        ControlKeyPress.attach(editor);
}

void TfrmMain::growToContents()
{
    // Each page as its text needs it at the page's width (grown with the text, as the side
    // panel is), the tallest deciding; never smaller than the design, and never shrinking back,
    // so the window does not jump as a step goes. Measured with the style sheets' fonts.
    ensurePolished();
    int pageWidth = TextScale::grown(kPageWidth);
    for (const Step &step : m_steps)
        pageWidth = qMax(pageWidth, step.page->minimumSizeHint().width());
    int pageHeight = kDesignSize.height() - kButtonBarHeight;
    for (const Step &step : m_steps) {
        const QWidget *page = step.page;
        pageHeight = qMax(pageHeight, page->hasHeightForWidth() ? page->heightForWidth(pageWidth)
                                                                : page->minimumSizeHint().height());
    }
    const QSize sideNeeds = pcLeftSide->parentWidget()->sizeHint();
    const QSize barNeeds = btnExit->parentWidget()->minimumSizeHint();
    const QSize needed(qMax(TextScale::grown(kSidePanelWidth) + pageWidth, barNeeds.width()),
                       qMax(pageHeight, sideNeeds.height()) + barNeeds.height());
    // No larger than the screen's free area, though: the steps scroll there instead.
    const QSize grown =
        ScreenFit::bounded(this, needed.expandedTo(kDesignSize).expandedTo(minimumSize()));
    if (grown == minimumSize())
        return;
    setFixedSize(grown);
    if (isVisible() && !ScreenFit::freeArea(this).contains(frameGeometry()))
        ScreenFit::placeAround(this, frameGeometry().center());
}

bool TfrmMain::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A page that shows more (a notice, a long description) may need a larger window.
    if (event->type() == QEvent::LayoutRequest)
        growToContents();
    return handled;
}

void TfrmMain::FormCreate()
{
    pcStepsPageChanging(0);
    pcSteps->setCurrentIndex(0);
    FNextPage = nullptr;
    FPrevPage = nullptr;

    pcLeftSide->grdProcess->rebuildIconMapping(DM.mdProcess);

    pcLeftSide->putYear(DM.RegYear);
    m_reports.putYear(DM.RegYear);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmMain::FormShow()
{
    ScreenFit::placeAround(this, ScreenFit::freeArea(this).center());
    // The start button shares the forward button's place; the cursor and the keyboard wait on
    // it, so that Enter starts rather than presses whatever button came first.
    MoveCursorToButton(btnForward);
    pcLeftSide->setCurrentWidget(pcLeftSide->tsSteps);
    focusIfPossible(btnStart);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool TfrmMain::FormCloseQuery()
{
    if (!DM.CardInProgress)
        return true;
    return ConfirmDlg(QStringLiteral(
        "Процес створення заяви-реєстраційної картки не завершено!\nЗавершити роботу?"));
}

StepPage *TfrmMain::pageByTag(int tag) const
{
    for (const Step &step : m_steps)
        if (step.tag == tag)
            return step.page;
    return nullptr;
}

StepPage *TfrmMain::activePage() const
{
    return m_steps.value(pcSteps->currentIndex()).page;
}

int TfrmMain::activeTag() const
{
    return m_steps.value(pcSteps->currentIndex()).tag;
}

void TfrmMain::NavigateButtonClick(int direction)
{
    pcLeftSide->setCurrentWidget(pcLeftSide->tsSteps);
    const int current = pcSteps->currentIndex();
    StepPage *target = nullptr;
    if (direction > 0)
        target = FNextPage ? FNextPage : m_steps.value(current + 1).page;
    else if (direction < 0)
        target = FPrevPage ? FPrevPage : m_steps.value(current - 1).page;
    if (!target)
        return;
    DM.mdProcess.locate(Process::PageTag, m_steps.at(pcSteps->indexOf(target)).tag);
    pcLeftSide->grdProcess->showRow(DM.mdProcess.recNo());
    pcLeftSide->grdProcess->viewport()->update();
    activatePage(target);
}

void TfrmMain::activatePage(StepPage *page)
{
    m_clickOnce->stepTaken();
    pcStepsPageChanging(pcSteps->indexOf(page));
    pcSteps->setCurrentWidget(page);
    CurrStepShow(page);
    keepFocusInSight(page);
}

void TfrmMain::keepFocusInSight(QWidget *page)
{
    // An entry that focuses nothing leaves the focus to Qt, which moves it off the page just
    // left to whatever comes next in the window, the exit button as likely as any. The keyboard
    // then starts at the page's first control, or else at the button that leads on.
    const QWidget *focused = focusWidget();
    if (focused && focused->isVisible()
        && (page->isAncestorOf(focused) || focused == btnForward || focused == btnStart))
        return;
    for (QWidget *at = page->nextInFocusChain(); at != page; at = at->nextInFocusChain()) {
        if (page->isAncestorOf(at) && at->isVisible() && at->isEnabled()
            && (at->focusPolicy() & Qt::TabFocus)) {
            at->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    for (QPushButton *button : {btnFinish, btnForward, btnRewind})
        if (button->isVisible() && button->isEnabled()) {
            button->setFocus(Qt::TabFocusReason);
            return;
        }
}

void TfrmMain::pcStepsPageChanging(int pageIndex)
{
    const int last = int(m_steps.size()) - 1;
    btnStart->setVisible(pageIndex == 0);
    btnForward->setVisible(pageIndex != 0 && pageIndex != last);
    btnRewind->setVisible(pageIndex != 0 && pageIndex != last);
    btnFinish->setVisible(pageIndex == last);
}

void TfrmMain::CurrStepShow(StepPage *page)
{
    FNextPage = nullptr;
    FPrevPage = nullptr;
    // The first step stands before any card: coming back to it leaves the card behind.
    if (pcSteps->indexOf(page) == 0) {
        DM.CardInProgress = false;
        focusIfPossible(btnStart);
        return;
    }
    applyVerdict(page->CheckEditorsState());
    QWidget *start = page->enter(btnForward->isEnabled());
    focusIfPossible(start ? start : btnForward);
}

void TfrmMain::CheckEditorsState(StepPage *page)
{
    if (page == activePage())
        applyVerdict(page->CheckEditorsState());
}

void TfrmMain::applyVerdict(const StepVerdict &verdict)
{
    btnForward->setEnabled(verdict.forwardEnabled);
    FNextPage = verdict.nextTag ? pageByTag(verdict.nextTag) : nullptr;
    FPrevPage = verdict.prevTag ? pageByTag(verdict.prevTag) : nullptr;
}

void TfrmMain::leadOn()
{
    btnForward->setEnabled(true);
    MoveCursorToButton(btnForward);
    NavigateButtonClick(1);
}
