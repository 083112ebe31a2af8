/*
 * A mutex-guarded queue of thread messages. post gives text parameters their own copy, enqueues
 * the message and wakes one waiter. wait blocks until a message arrives or the time-out passes,
 * and takeAll empties the queue in one step.
 */
#include "platform/MessageQueue.h"

#include <utility>

QVariant ownCopy(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        // Building the string from its raw characters forces a new buffer, where copying the
        // QString would share the old one.
        return QString(text.constData(), text.size());
    }
    return value;
}

void MessageQueue::post(const ThreadMessage &message)
{
    ThreadMessage own = message;
    own.lParam = ownCopy(message.lParam);
    std::lock_guard lock(m_mutex);
    m_messages.enqueue(std::move(own));
    m_posted.notify_one();
}

std::optional<ThreadMessage> MessageQueue::wait(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    const auto posted = [this] { return !m_messages.isEmpty(); };
    if (timeoutMs < 0)
        m_posted.wait(lock, posted);
    else if (!m_posted.wait_for(lock, std::chrono::milliseconds(timeoutMs), posted))
        return std::nullopt;
    return m_messages.dequeue();
}

QQueue<ThreadMessage> MessageQueue::takeAll()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_messages, {});
}
