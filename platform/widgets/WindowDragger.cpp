/*
 * Filters mouse events on the attached handles to move the window. A press asks the window system
 * for a move and, only when it is refused, starts a manual drag that mouse moves follow and
 * release ends. The dragger is a child of the window.
 */
#include "platform/widgets/WindowDragger.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDragger::WindowDragger(QWidget &window)
    : QObject(&window)
    , m_window(window)
{}

void WindowDragger::attach(QWidget *handle)
{
    handle->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject *watched, QEvent *event)
{
    auto *handle = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        QWindow *window = m_window.windowHandle();
        if (window && window->startSystemMove())
            return true;
        m_handle = handle;
        // The press point relative to the frame's top-left corner, so moving to the mouse position
        // less this offset keeps the grabbed point under the cursor.
        m_grabOffset = global - m_window.frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove:
        if (m_handle == handle) {
            m_window.move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint()
                          - m_grabOffset);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_handle == handle) {
            m_handle = nullptr;
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}
