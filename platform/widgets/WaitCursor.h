#pragma once

#include <QApplication>

// The hourglass over every window of the program for the scope: something that takes a moment
// is going on, and the program is not stuck.
class WaitCursor final {
    Q_DISABLE_COPY_MOVE(WaitCursor)

public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
