#include "platform/ThreadEvents.h"

#include <QDeadlineTimer>
#include <QHash>

#include <memory>

ThreadEvent::ThreadEvent(Reset reset, bool signalled)
    : m_reset(reset)
    , m_signalled(signalled)
{}

void ThreadEvent::set()
{
    QMutexLocker lock(&m_mutex);
    m_signalled = true;
    if (m_reset == Reset::Auto)
        m_changed.wakeOne();
    else
        m_changed.wakeAll();
}

void ThreadEvent::reset()
{
    QMutexLocker lock(&m_mutex);
    m_signalled = false;
}

bool ThreadEvent::wait(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    while (!m_signalled)
        if (!m_changed.wait(&m_mutex, deadline))
            if (!m_signalled)
                return false;
    if (m_reset == Reset::Auto)
        m_signalled = false;
    return true;
}

bool ThreadEvent::isSet() const
{
    QMutexLocker lock(&m_mutex);
    return m_signalled;
}

ThreadEvent &namedEvent(const QString &name)
{
    static QMutex guard;
    static QHash<QString, std::shared_ptr<ThreadEvent>> events;
    QMutexLocker lock(&guard);
    auto &event = events[name];
    if (!event)
        event = std::make_shared<ThreadEvent>(ThreadEvent::Reset::Auto, true);
    return *event;
}
