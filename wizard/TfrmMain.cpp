#include "wizard/TfrmMain.h"

#include "data/TDM.h"
#include "documents/CardProof.h"
#include "platform/widgets/AccessibleRole.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/WindowDragger.h"
#include "preview/TfrmPreview.h"
#include "ui/TfrmDoalog.h"
#include "wizard/DocumentLink.h"
#include "wizard/SidePanel.h"
#include "wizard/Step115Page.h"
#include "wizard/Step130Page.h"
#include "wizard/Step140Page.h"
#include "wizard/Step150Page.h"
#include "wizard/Step200Page.h"
#include "wizard/Step210Page.h"
#include "wizard/Step230Page.h"
#include "wizard/Step300Page.h"
#include "wizard/Step310Page.h"
#include "wizard/StepIcons.h"
#include "wizard/StepList.h"
#include "wizard/StepTextView.h"
#include "wizard/StepVerdict.h"
#include "wizard/TfrmAbout.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStackedWidget>

#include <exception>

namespace {

constexpr int kStepTags[] = {100, 110, 115, 120, 130, 140, 150, 200, 210, 220, 230, 300, 310, 900};
const QColor kPanel(244, 248, 253);

void focusIfPossible(QWidget *widget)
{
    if (widget && widget->isVisible() && widget->isEnabled()
        && widget->focusPolicy() != Qt::NoFocus)
        widget->setFocus();
}

QPushButton *makeButton(QWidget *bar, const char *name, const char *caption, const char *hint,
                        int left, int width, int tag)
{
    auto *button = new QPushButton(QString::fromUtf8(caption), bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(hint));
    button->setGeometry(left, 10, width, 44);
    button->setProperty("tag", tag);
    return button;
}

// A button that shows only its picture; the caption stays as its accessible name.
void showPictureOnly(QPushButton *button, const QString &symbol, const QColor &colour)
{
    button->setAccessibleName(button->text().trimmed());
    button->setText(QString());
    button->setIcon(StepIcons::tile(symbol, colour, 32));
    button->setIconSize(QSize(32, 32));
}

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

// The preview tells the candidate about a failed save in the program's own dialogs.
PdfSaving::Messages previewMessages()
{
    return {ErrorDlg, WarningDlg};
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
    setFixedSize(835, 515);
    QPalette panel = palette();
    panel.setColor(QPalette::Window, kPanel);
    setPalette(panel);
    setAutoFillBackground(true);

    auto *gbxVisio = new QWidget(this);
    gbxVisio->setObjectName(QStringLiteral("gbxVisio"));
    gbxVisio->setGeometry(0, 0, 225, 515 - 67);
    auto *gbxData = new QWidget(this);
    gbxData->setObjectName(QStringLiteral("gbxData"));
    gbxData->setGeometry(225, 0, 835 - 225, 515 - 67);
    auto *gbxButtons = new QWidget(this);
    gbxButtons->setObjectName(QStringLiteral("gbxButtons"));
    gbxButtons->setGeometry(0, 515 - 67, 835, 67);
    gbxButtons->setStyleSheet(
        QStringLiteral("#gbxButtons { border-top: 1px solid rgb(171, 197, 216); }"));

    buildButtonBar(gbxButtons);
    buildSidePanel(gbxVisio);
    buildPages(gbxData);
    for (QWidget *groupBox : {gbxVisio, gbxData, gbxButtons})
        m_dragger->attach(groupBox);
    // Outside a dialog Qt presses a focused button by Space only; a keyboard user expects
    // Enter to press it too, as in the program's own dialog.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);

    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (!FormCloseQuery())
            manager.cancel();
    });
    FormCreate();
}

void TfrmMain::buildButtonBar(QWidget *bar)
{
    btnExit =
        makeButton(bar, "btnExit", "  Вихід ", "Перервати процес та закрити програму", 23, 82, -1);
    btnAbout = makeButton(bar, "btnAbout", "Про програму", "Інформація про програму", 127, 82, -1);
    btnRewind = makeButton(bar, "btnRewind", "Повернутись", "", 556, 110, -1);
    btnStart = makeButton(bar, "btnStart", "СТАРТ", "Почати роботу з програмою", 700, 110, 1);
    btnForward = makeButton(bar, "btnForward", "Далі       ", "", 700, 110, 1);
    btnFinish = makeButton(bar, "btnFinish", "ФІНІШ", "Закрити програму", 700, 110, 1);
    showPictureOnly(btnExit, QStringLiteral("\u2716"), QColor(190, 30, 30));
    showPictureOnly(btnAbout, QStringLiteral("?"), QColor(40, 100, 180));
    QFont bold = btnStart->font();
    bold.setBold(true);
    for (QPushButton *button : {btnRewind, btnStart, btnForward, btnFinish})
        button->setFont(bold);

    for (QPushButton *button : {btnStart, btnForward, btnRewind})
        connect(button, &QPushButton::clicked, this,
                [this, button] { NavigateButtonClick(button); });
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
    connect(btnFinish, &QPushButton::clicked, this, [this] {
        DM.CardInProgress = false;
        close();
    });
    connect(btnAbout, &QPushButton::clicked, this, [this] { TfrmAbout::Appear(DM, this); });
}

void TfrmMain::buildSidePanel(QWidget *gbxVisio)
{
    pcLeftSide = new SidePanel(DM.dsProcess, gbxVisio);
    pcLeftSide->setGeometry(gbxVisio->rect());
    connect(pcLeftSide->lbKADOState, &DocumentLink::clicked, this, &TfrmMain::lbKADOStateClick);
    connect(pcLeftSide->lbDoc2, &DocumentLink::clicked, this, &TfrmMain::lbDoc2Click);
    connect(pcLeftSide->lbDoc3, &DocumentLink::clicked, this, &TfrmMain::lbDoc3Click);
    connect(pcLeftSide->lbDoc4, &DocumentLink::clicked, this, &TfrmMain::lbDoc4Click);
    connect(pcLeftSide->lbDoc5, &DocumentLink::clicked, this, &TfrmMain::lbDoc5Click);
}

void TfrmMain::buildPages(QWidget *gbxData)
{
    pcSteps = new QStackedWidget(gbxData);
    pcSteps->setObjectName(QStringLiteral("pcSteps"));
    pcSteps->setGeometry(gbxData->rect());
    for (int tag : kStepTags) {
        QWidget *page = makePage(tag);
        page->setObjectName(QStringLiteral("tsStep%1").arg(tag));
        page->setProperty("tag", tag);
        m_dragger->attach(page);
        pcSteps->addWidget(page);
        m_pages.append(page);
    }
}

QWidget *TfrmMain::makePage(int tag)
{
    switch (tag) {
    case 115:
        tsStep115 = new Step115Page(DM.mdProcess);
        connect(tsStep115, &Step115Page::readChanged, btnForward, &QWidget::setEnabled);
        return tsStep115;
    case 130:
        tsStep130 = new Step130Page(DM.mdProcess);
        connect(tsStep130, &Step130Page::answerChanged, this, &TfrmMain::Step130CheckEditorsState);
        return tsStep130;
    case 140:
        tsStep140 = new Step140Page(DM.mdProcess);
        connect(tsStep140, &Step140Page::answerChanged, this, &TfrmMain::Step140CheckEditorsState);
        return tsStep140;
    case 150:
        tsStep150 = new Step150Page;
        connect(tsStep150, &Step150Page::answerChanged, this, &TfrmMain::Step150CheckEditorsState);
        return tsStep150;
    case 200:
        tsStep200 = new Step200Page(DM);
        connect(tsStep200, &Step200Page::answerChanged, this, &TfrmMain::Step200CheckEditorsState);
        for (QWidget *editor : tsStep200->dataEditors())
            ControlKeyPress.attach(editor);
        return tsStep200;
    case 210:
        tsStep210 = new Step210Page(DM);
        connect(tsStep210, &Step210Page::answerChanged, this, &TfrmMain::Step210CheckEditorsState);
        for (QWidget *editor : tsStep210->dataEditors())
            ControlKeyPress.attach(editor);
        return tsStep210;
    case 230:
        tsStep230 = new Step230Page(DM);
        connect(tsStep230, &Step230Page::answerChanged, this, &TfrmMain::Step230CheckEditorsState);
        return tsStep230;
    case 300:
        tsStep300 = new Step300Page(DM.mdProcess);
        connect(tsStep300->Step300btnPrintCard, &QPushButton::clicked, this,
                &TfrmMain::Step300btnPrintCardClick);
        return tsStep300;
    case 310:
        tsStep310 = new Step310Page(DM);
        return tsStep310;
    default:
        break;
    }
    auto *page = new QWidget;
    auto *text = new StepTextView(DM.mdProcess, false, page);
    text->setGeometry(0, 0, 610, 448);
    if (tag == 900) {
        auto *flag = new QLabel(page);
        flag->setPixmap(finishFlag());
        flag->setGeometry(177, 150, 256, 256);
    }
    return page;
}

void TfrmMain::FormCreate()
{
    pcStepsPageChanging(0);
    pcSteps->setCurrentIndex(0);
    FNextPage = nullptr;
    FPrevPage = nullptr;

    pcLeftSide->grdProcess->rebuildIconMapping(DM.mdProcess);

    // The category and establishment filters compare rows with the edition, so they are
    // applied once the window knows it.
    for (MemTable *table : {&DM.mdRegTypes, &DM.mdSchools}) {
        table->setFiltered(false);
        table->setFiltered(true);
    }

    pcLeftSide->putYear(DM.RegYear);
    tsStep200->applyEdition();
    // The institution's address is the candidate's in the penal-institution edition.
    connect(tsStep200, &Step200Page::institutionAddressChosen, this,
            [this] { tsStep210->takeAddressOf(DM.mdSchools); });
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmMain::FormShow()
{
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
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

QWidget *TfrmMain::pageByTag(int tag) const
{
    for (QWidget *page : m_pages)
        if (page->property("tag").toInt() == tag)
            return page;
    return nullptr;
}

QWidget *TfrmMain::activePage() const
{
    return pcSteps->currentWidget();
}

int TfrmMain::activeTag() const
{
    return activePage()->property("tag").toInt();
}

void TfrmMain::NavigateButtonClick(QPushButton *button)
{
    pcLeftSide->setCurrentWidget(pcLeftSide->tsSteps);
    const int direction = button->property("tag").toInt();
    const int current = pcSteps->currentIndex();
    QWidget *target = nullptr;
    if (direction > 0)
        target = FNextPage ? FNextPage : pcSteps->widget(current + 1);
    else if (direction < 0)
        target = FPrevPage ? FPrevPage : pcSteps->widget(current - 1);
    if (!target)
        return;
    DM.mdProcess.locate(QStringLiteral("PageTag"), target->property("tag"));
    pcLeftSide->grdProcess->viewport()->update();
    activatePage(target);
}

void TfrmMain::activatePage(QWidget *page)
{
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
    const int last = int(std::size(kStepTags)) - 1;
    btnStart->setVisible(pageIndex == 0);
    btnForward->setVisible(pageIndex != 0 && pageIndex != last);
    btnRewind->setVisible(pageIndex != 0 && pageIndex != last);
    btnFinish->setVisible(pageIndex == last);
}

void TfrmMain::CurrStepShow(QWidget *page)
{
    FNextPage = nullptr;
    FPrevPage = nullptr;
    switch (page->property("tag").toInt()) {
    case 100:
        DM.CardInProgress = false;
        focusIfPossible(btnStart);
        break;
    case 110:
    case 120:
    case 220:
        btnForward->setEnabled(true);
        focusIfPossible(btnForward);
        break;
    case 115:
        btnForward->setEnabled(tsStep115->forwardEnabled());
        focusIfPossible(btnForward);
        break;
    case 130:
        Step130CheckEditorsState();
        focusIfPossible(btnForward);
        break;
    case 140:
        Step140CheckEditorsState();
        focusIfPossible(btnForward);
        break;
    case 150:
        Step150CheckEditorsState();
        focusIfPossible(btnForward);
        break;
    case 200:
        Step200CheckEditorsState();
        focusIfPossible(btnForward->isEnabled() ? static_cast<QWidget *>(btnForward)
                                                : tsStep200->Step200edRegion);
        break;
    case 210:
        Step210CheckEditorsState();
        tsStep210->onEntry(btnForward->isEnabled());
        if (!btnForward->isEnabled() && DM.mdStudent.isNull(QStringLiteral("TerPlace")))
            MoveCursorToButton(tsStep210->Step210btnGetAddress);
        break;
    case 230:
        Step230CheckEditorsState();
        tsStep230->onEntry(btnForward->isEnabled());
        break;
    case 300:
        // The whole set is confirmed again each time the step is entered.
        btnForward->setEnabled(false);
        focusIfPossible(tsStep300->Step300btnPrintCard);
        break;
    case 310:
        tsStep310->FillStep310Sheet();
        break;
    default:
        break;
    }
}

void TfrmMain::applyVerdict(const StepVerdict &verdict)
{
    btnForward->setEnabled(verdict.forwardEnabled);
    FNextPage = verdict.nextTag ? pageByTag(verdict.nextTag) : nullptr;
    FPrevPage = verdict.prevTag ? pageByTag(verdict.prevTag) : nullptr;
}

void TfrmMain::Step130CheckEditorsState()
{
    applyVerdict(tsStep130->Step130CheckEditorsState(DM));
}

void TfrmMain::Step140CheckEditorsState()
{
    applyVerdict(tsStep140->Step140CheckEditorsState(DM));
}

void TfrmMain::Step150CheckEditorsState()
{
    applyVerdict(tsStep150->Step150CheckEditorsState(DM));
}

void TfrmMain::Step200CheckEditorsState()
{
    applyVerdict(tsStep200->Step200CheckEditorsState());
}

void TfrmMain::Step210CheckEditorsState()
{
    applyVerdict(tsStep210->Step210CheckEditorsState());
}

void TfrmMain::Step230CheckEditorsState()
{
    applyVerdict(tsStep230->Step230CheckEditorsState());
}

void TfrmMain::Step300btnPrintCardClick()
{
    btnForward->setEnabled(false);
    TfrmPreview::Preview(m_reports.rptInstruction, DM, previewMessages(), this);
    if (!ConfirmDlg(
            QStringLiteral("Інструкція щодо заповнення заяви-реєстраційної картки роздрукована?")))
        return;
    if (!prepareRegCard())
        return;
    TfrmPreview::Preview(m_reports.rptRegCard, DM, previewMessages(), this);
    if (!ConfirmDlg(QStringLiteral("Заява-реєстраційна картка роздрукована?")))
        return;
    DM.GetOpys();
    TfrmPreview::Preview(m_reports.rptOther, DM, previewMessages(), this);
    if (!ConfirmDlg(QStringLiteral("Контрольно-інформаційний лист роздруковано?")))
        return;
    btnForward->setEnabled(true);
    MoveCursorToButton(btnForward);
    NavigateButtonClick(btnForward);
}

bool TfrmMain::prepareRegCard()
{
    try {
        DM.PrepareRegCard();
    } catch (const std::exception &error) {
        ErrorDlg(QString::fromStdString(error.what()));
        return false;
    }
    // The card is read back as the regional centre's scanner will read it before the candidate
    // sees it: a card that would not scan is neither previewed, printed nor saved.
    const CardProof proof =
        proveCard(m_reports.rptRegCard, reportSources(DM, m_reports.rptRegCard));
    if (!proof.passed()) {
        qWarning("The card did not prove itself: into the foot %s, unreadable %s",
                 qPrintable(proof.intoFoot.join(QLatin1Char(' '))),
                 qPrintable(proof.unreadable.join(QLatin1Char(' '))));
        ErrorDlg(proof.message());
        return false;
    }
    return true;
}

void TfrmMain::lbKADOStateClick()
{
    btnDoc1Click();
}

void TfrmMain::lbDoc2Click()
{
    btnDoc2Click();
}

void TfrmMain::lbDoc3Click()
{
    btnDoc3Click();
}

void TfrmMain::lbDoc4Click()
{
    btnDoc4Click();
}

void TfrmMain::lbDoc5Click()
{
    btnDoc5Click();
}

void TfrmMain::btnDoc1Click()
{
    previewTitled(m_reports.rptKADOState, QStringLiteral("Положення про КАДО ") + DM.RegYear);
}

void TfrmMain::btnDoc2Click()
{
    previewTitled(m_reports.rptSickList, QStringLiteral("Перелік захворювань"));
}

void TfrmMain::btnDoc3Click()
{
    previewTitled(m_reports.rptSchoolBlank, QStringLiteral("Довідка з навчального закладу"));
}

void TfrmMain::btnDoc4Click()
{
    previewTitled(m_reports.rptUmoviVstup,
                  QStringLiteral("Умови прийому до ВНЗ України в %1 році").arg(DM.RegYear));
}

void TfrmMain::btnDoc5Click()
{
    previewTitled(m_reports.rptZahist,
                  QStringLiteral("Закон України - Про захист персональних даних"));
}

void TfrmMain::previewTitled(ReportTemplate &report, const QString &title)
{
    report.title = title;
    TfrmPreview::Preview(report, DM, previewMessages(), this);
}

void TfrmMain::MoveCursorToButton(QAbstractButton *button)
{
    if (!button)
        return;
    QCursor::setPos(button->mapToGlobal(QPoint(button->width() / 2, button->height() / 2)));
}
