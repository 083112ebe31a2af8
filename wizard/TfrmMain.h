#pragma once

#include "documents/Reports.h"
#include "platform/widgets/EnterMovesFocus.h"

#include <QVector>
#include <QWidget>

class QPushButton;
class QScrollArea;
class QStackedWidget;
class SidePanel;
class StepPage;
class TDM;
class ClickOnce;
class WindowDragger;
struct StepVerdict;

// The main window: a frame of the step list's pages with forward and back buttons, the side
// panel, and the rule that closing asks while a card is in progress. Each page decides through
// its check routine where the buttons lead; the frame only applies the verdicts, and knows the
// pages by their tags alone.
class TfrmMain final : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(TDM &dm, QWidget *parent = nullptr);

    // Moves one step forward (direction > 0) or back, or where the active step's verdict leads.
    void NavigateButtonClick(int direction);
    void CurrStepShow(StepPage *page);
    void pcStepsPageChanging(int pageIndex);
    bool FormCloseQuery();

    StepPage *pageByTag(int tag) const;
    StepPage *activePage() const;
    int activeTag() const;

    QPushButton *btnExit = nullptr;
    QPushButton *btnAbout = nullptr;
    QPushButton *btnRewind = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnForward = nullptr;
    QPushButton *btnFinish = nullptr;

    SidePanel *pcLeftSide = nullptr;

    QScrollArea *sbSteps = nullptr;
    QStackedWidget *pcSteps = nullptr;

    // Enter as Tab, for the data editors of the steps that take data.
    EnterMovesFocus ControlKeyPress;

    StepPage *FNextPage = nullptr;
    StepPage *FPrevPage = nullptr;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void buildButtonBar(QWidget *gbxButtons);
    void buildSidePanel(QWidget *gbxVisio);
    void buildPages(QWidget *gbxData);
    void addPage(int tag, const QString &name, StepPage *page);
    // Fixes the window's size at the design's, or larger where the desktop's text needs more.
    void growToContents();
    void activatePage(StepPage *page);
    void keepFocusInSight(QWidget *page);
    // Asks the page's rule again and applies its verdict, when the page is the active one.
    void CheckEditorsState(StepPage *page);
    void applyVerdict(const StepVerdict &verdict);
    // The active step finished its own work: the way forward opens and the wizard moves on.
    void leadOn();

    // A page of the step list under its tag.
    struct Step {
        int tag;
        StepPage *page;
    };

    TDM &DM;
    // The templates the print flow and the side panel's documents preview.
    Reports m_reports;
    WindowDragger *m_dragger = nullptr;
    // The steps' buttons act once for a double click.
    ClickOnce *m_clickOnce = nullptr;
    QVector<Step> m_steps;
};
