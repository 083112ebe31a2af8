/*
 * Events built on a mutex, a condition variable and a flag: set raises the flag, wait blocks until
 * it is raised or the time runs out, and an auto-reset event clears it as the waiter takes it.
 */
#include "platform/ThreadEvents.h"

#include <QHash>

#include <memory>

ThreadEvent::ThreadEvent(Reset reset, bool signalled)
    : m_reset(reset)
    , m_signalled(signalled)
{}

void ThreadEvent::set()
{
    std::lock_guard lock(m_mutex);
    m_signalled = true;
    // One woken waiter suffices for auto-reset, as only one can take the flag.
    if (m_reset == Reset::Auto)
        m_changed.notify_one();
    else
        m_changed.notify_all();
}

void ThreadEvent::reset()
{
    std::lock_guard lock(m_mutex);
    m_signalled = false;
}

bool ThreadEvent::wait(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [this] { return m_signalled; }))
        return false;
    // Cleared under the lock the predicate was checked in, so no second waiter also passes.
    if (m_reset == Reset::Auto)
        m_signalled = false;
    return true;
}

bool ThreadEvent::isSet() const
{
    std::lock_guard lock(m_mutex);
    return m_signalled;
}

ThreadEvent &namedEvent(const QString &name)
{
    static std::mutex guard;
    static QHash<QString, std::shared_ptr<ThreadEvent>> events;
    std::lock_guard lock(guard);
    auto &event = events[name];
    // Shared pointers keep each event's address fixed as the hash grows, so returned references
    // stay valid.
    if (!event)
        event = std::make_shared<ThreadEvent>(ThreadEvent::Reset::Auto, true);
    return *event;
}
