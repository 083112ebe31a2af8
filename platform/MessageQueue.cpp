#include "platform/MessageQueue.h"

#include <QDeadlineTimer>

void MessageQueue::post(const ThreadMessage &message)
{
    QMutexLocker lock(&m_mutex);
    m_messages.enqueue(message);
    m_posted.wakeOne();
}

std::optional<ThreadMessage> MessageQueue::wait(int timeoutMs)
{
    const QDeadlineTimer deadline =
        timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    QMutexLocker lock(&m_mutex);
    while (m_messages.isEmpty())
        if (!m_posted.wait(&m_mutex, deadline) && m_messages.isEmpty())
            return std::nullopt;
    return m_messages.dequeue();
}

void MessageQueue::clear()
{
    QMutexLocker lock(&m_mutex);
    m_messages.clear();
}
