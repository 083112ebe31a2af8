#pragma once

#include "documents/Reports.h"
#include "platform/widgets/EnterMovesFocus.h"

#include <QVector>
#include <QWidget>

class QAbstractButton;
class QPushButton;
class QStackedWidget;
class SidePanel;
class Step115Page;
class Step130Page;
class Step140Page;
class Step150Page;
class Step200Page;
class Step210Page;
class Step230Page;
class Step300Page;
class Step310Page;
class TDM;
class WindowDragger;
struct StepVerdict;

// The main window: a frame of fourteen step pages with forward and back buttons, the side panel,
// and the rule that closing asks while a card is in progress. The pages with answers decide
// through their check routines where the buttons lead; the frame only applies their verdicts.
class TfrmMain final : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(TDM &dm, QWidget *parent = nullptr);

    void NavigateButtonClick(QPushButton *button);
    void CurrStepShow(QWidget *page);
    void pcStepsPageChanging(int pageIndex);
    bool FormCloseQuery();

    void Step130CheckEditorsState();
    void Step140CheckEditorsState();
    void Step150CheckEditorsState();
    void Step200CheckEditorsState();
    void Step210CheckEditorsState();
    void Step230CheckEditorsState();

    // The print flow: each document previewed and confirmed as printed; three confirmations
    // lead on to the send sheet, any refusal stays on step 300 with the way forward closed.
    void Step300btnPrintCardClick();

    // The side panel's information documents: each caption's click opens its document, titled,
    // in the preview; the record and the step are left as they were.
    void lbKADOStateClick();
    void lbDoc2Click();
    void lbDoc3Click();
    void lbDoc4Click();
    void lbDoc5Click();
    void btnDoc1Click();
    void btnDoc2Click();
    void btnDoc3Click();
    void btnDoc4Click();
    void btnDoc5Click();

    // Puts the mouse cursor on the centre of the button; nothing without a button.
    static void MoveCursorToButton(QAbstractButton *button);

    QWidget *pageByTag(int tag) const;
    QWidget *activePage() const;
    int activeTag() const;

    QPushButton *btnExit = nullptr;
    QPushButton *btnAbout = nullptr;
    QPushButton *btnRewind = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnForward = nullptr;
    QPushButton *btnFinish = nullptr;

    SidePanel *pcLeftSide = nullptr;

    QStackedWidget *pcSteps = nullptr;
    Step115Page *tsStep115 = nullptr;
    Step130Page *tsStep130 = nullptr;
    Step140Page *tsStep140 = nullptr;
    Step150Page *tsStep150 = nullptr;
    Step200Page *tsStep200 = nullptr;
    Step210Page *tsStep210 = nullptr;
    Step230Page *tsStep230 = nullptr;
    Step300Page *tsStep300 = nullptr;
    Step310Page *tsStep310 = nullptr;

    // Enter as Tab, for the data editors of the steps that take data.
    EnterMovesFocus ControlKeyPress;

    QWidget *FNextPage = nullptr;
    QWidget *FPrevPage = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void buildButtonBar(QWidget *gbxButtons);
    void buildSidePanel(QWidget *gbxVisio);
    void buildPages(QWidget *gbxData);
    QWidget *makePage(int tag);
    void activatePage(QWidget *page);
    void keepFocusInSight(QWidget *page);
    void applyVerdict(const StepVerdict &verdict);

    // Whether the card was prepared; a failure has been reported to the candidate.
    bool prepareRegCard();
    void previewTitled(ReportTemplate &report, const QString &title);

    TDM &DM;
    // The templates the print flow and the side panel's documents preview.
    Reports m_reports;
    WindowDragger *m_dragger = nullptr;
    QVector<QWidget *> m_pages;
};
