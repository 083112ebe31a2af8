#pragma once

#include "wizard/StepPage.h"

class QPushButton;
class TDM;
struct Reports;

// Step 300: what will be printed, and the button that runs the print flow. The way forward
// opens only through the flow: each time the step is entered the whole set is confirmed again.
class Step300Page final : public StepPage {
    Q_OBJECT

public:
    Step300Page(TDM &dm, Reports &reports, QWidget *parent = nullptr);

    StepVerdict CheckEditorsState() override;
    QWidget *enter(bool forwardEnabled) override;

    QPushButton *Step300btnPrintCard = nullptr;

private:
    void Step300btnPrintCardClick();

    TDM &DM;
    Reports &m_reports;
};
