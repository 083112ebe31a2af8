#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Lets a borderless window be dragged by pressing on any widget attached to it: the window
// system moves it where it can, and where it cannot the window follows the mouse itself.
class WindowDragger final : public QObject {
    Q_OBJECT

public:
    explicit WindowDragger(QWidget &window);

    void attach(QWidget *handle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    QWidget *m_handle = nullptr; // the widget a manual drag started on
    QPoint m_grabOffset;
};
