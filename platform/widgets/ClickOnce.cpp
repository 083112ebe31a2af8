/*
 * An application-wide filter records the time of every mouse release; stepTaken copies that time
 * as the click that led to a step. Presses on guarded buttons within the double-click interval
 * after it, and every double-click event on them, are swallowed before the button sees them.
 */
#include "platform/widgets/ClickOnce.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>

ClickOnce::ClickOnce(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

ClickOnce::~ClickOnce()
{
    qApp->removeEventFilter(this);
}

void ClickOnce::guard(QAbstractButton *button)
{
    m_guarded << button;
    connect(button, &QObject::destroyed, this, [this, button] { m_guarded.removeAll(button); });
}

void ClickOnce::stepTaken()
{
    m_stepClick = m_lastRelease;
}

bool ClickOnce::isGuarded(QObject *watched) const
{
    for (const QAbstractButton *button : m_guarded)
        if (button == watched)
            return true;
    return false;
}

bool ClickOnce::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        m_lastRelease = static_cast<QMouseEvent *>(event)->timestamp();
        break;
    case QEvent::MouseButtonDblClick:
        // The second click of a double click: its first already acted.
        return isGuarded(watched);
    case QEvent::MouseButtonPress:
        // A step time of 0 means no click led to a step, as when stepTaken ran before any release,
        // so nothing is held back.
        if (isGuarded(watched) && m_stepClick != 0) {
            const quint64 at = static_cast<QMouseEvent *>(event)->timestamp();
            const auto interval =
                quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
            // The first test keeps the unsigned subtraction from wrapping. With the step at 1000
            // ms and a 400 ms interval, a press at 1300 is dropped and one at 1400 acts.
            return at >= m_stepClick && at - m_stepClick < interval;
        }
        break;
    default:
        break;
    }
    return false;
}
