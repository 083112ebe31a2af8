#pragma once

#include "platform/TableControlsDisabled.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class TDM;

// Scopes the pickers keep around their long operations, so that the wait window is hidden, the
// controls come back and the table's views rebuild also when the operation fails.

// The data module's wait window, shown with a text and no cancel button for the scope.
class WaitWindowScope final {
    Q_DISABLE_COPY_MOVE(WaitWindowScope)

public:
    WaitWindowScope(TDM &dm, const QString &text);
    ~WaitWindowScope();

private:
    TDM &m_dm;
};

// Widgets disabled for the scope; at its end the widgets named to come back are enabled again,
// the keyboard goes back to the one that had it, and the events that came meanwhile are let
// through. A caller that wants the disabled state on the screen first lets events through itself.
class ControlsDisabled final {
    Q_DISABLE_COPY_MOVE(ControlsDisabled)

public:
    ControlsDisabled(const QVector<QWidget *> &disable, const QVector<QWidget *> &enableAfter);
    ~ControlsDisabled();

private:
    QVector<QPointer<QWidget>> m_enableAfter;
    QPointer<QWidget> m_focus;
};
