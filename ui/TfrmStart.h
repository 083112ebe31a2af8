#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class TDM;

// The loading screen: opens the tables one group per timer tick while it fades in, so that
// the slow loads happen with their label already on screen.
class TfrmStart final : public QDialog {
    Q_OBJECT

public:
    static constexpr int TickInterval = 100;
    static constexpr int PhaseCount = 5;

    // Shows the screen modally until every phase has run; false when a table failed to load.
    static bool Appear(TDM &dm);

    explicit TfrmStart(TDM &dm, QWidget *parent = nullptr);

    void FormCreate();
    void timerTimer();
    int alphaBlendValue() const { return m_alpha; }

    QLabel *Image1 = nullptr;
    QLabel *lbInfo = nullptr;
    QProgressBar *prbStatus = nullptr;
    QTimer timer;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr QSize kDesignSize{339, 163};

    void runPhase(int position);
    void showStatus(const QString &text);
    void setAlpha(int alpha);

    TDM &DM;
    int m_alpha = 0;
};
