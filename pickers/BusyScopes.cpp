#include "pickers/BusyScopes.h"

#include "data/TDM.h"

#include <QApplication>
#include <QDebug>

WaitWindowScope::WaitWindowScope(TDM &dm, const QString &text)
    : m_dm(dm)
{
    m_dm.InitWtWaitNotEnabled(text);
}

WaitWindowScope::~WaitWindowScope()
{
    // Hiding joins the window's thread, which reports a failure it met on the way; the wait
    // window is only a courtesy, so that failure must not replace the picker's own result.
    try {
        m_dm.ResetWtWait();
    } catch (const std::exception &error) {
        qWarning("wait window: %s", error.what());
    }
}

ControlsDisabled::ControlsDisabled(const QVector<QWidget *> &disable,
                                   const QVector<QWidget *> &enableAfter)
    : m_focus(QApplication::focusWidget())
{
    for (QWidget *widget : disable)
        widget->setEnabled(false);
    for (QWidget *widget : enableAfter)
        m_enableAfter.append(widget);
}

ControlsDisabled::~ControlsDisabled()
{
    for (const QPointer<QWidget> &widget : std::as_const(m_enableAfter))
        if (widget)
            widget->setEnabled(true);
    // Disabling the focused control threw the focus onto the next one; a keyboard user who was
    // going down the region list must stay in it.
    if (m_focus && m_focus->isEnabled() && m_focus->isVisible())
        m_focus->setFocus();
    QCoreApplication::processEvents();
}
