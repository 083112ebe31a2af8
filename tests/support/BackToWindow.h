#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// A desktop gives the keyboard back to a window when a popup or a dialog over it closes. The
// offscreen platform may leave a closed popup the active window instead, and the next keys a
// test types would reach no editor: the window is activated again, as the desktop would.
inline void backToWindow(QWidget *window)
{
    const bool back = QTest::qWaitFor([window] {
        if (QApplication::activeWindow() != window)
            window->activateWindow();
        return QApplication::activeWindow() == window;
    });
    if (!back)
        qWarning("%s did not become active again", qPrintable(window->objectName()));
}
