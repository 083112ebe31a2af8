#pragma once

#include <QObject>

class QAbstractButton;

// One click, one action. A guarded button takes no second click of a double click, and no click
// that comes within the desktop's double-click interval after a step was taken by a click: the
// next step puts the pointer on its own button, right where the second click of a double click
// lands, and that button must not act on it. Keys act as always.
class ClickOnce final : public QObject {
    Q_OBJECT

public:
    // Watches every mouse release of the program, to know which click led to a step.
    explicit ClickOnce(QObject *parent = nullptr);
    ~ClickOnce() override;

    void guard(QAbstractButton *button);
    // A step was taken; if a click led to it, the interval starts at that click.
    void stepTaken();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isGuarded(QObject *watched) const;

    QList<QAbstractButton *> m_guarded;
    quint64 m_lastRelease = 0; // event time of the program's last mouse release, in ms
    quint64 m_stepClick = 0;   // that of the click that led to the last step
};
