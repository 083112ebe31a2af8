#include "pickers/BusyScopes.h"

#include "data/TDM.h"

#include <QCoreApplication>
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
{
    for (QWidget *widget : disable)
        widget->setEnabled(false);
    for (QWidget *widget : enableAfter)
        m_enableAfter.append(widget);
    QCoreApplication::processEvents();
}

ControlsDisabled::~ControlsDisabled()
{
    for (const QPointer<QWidget> &widget : std::as_const(m_enableAfter))
        if (widget)
            widget->setEnabled(true);
    QCoreApplication::processEvents();
}

TableControlsDisabled::TableControlsDisabled(MemTable &table)
    : m_table(table)
{
    m_table.disableControls();
}

TableControlsDisabled::~TableControlsDisabled()
{
    m_table.enableControls();
}
