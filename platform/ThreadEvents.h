#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>

// Events with time-outs, as the wait window's owner and thread hand a lock between them.
// An auto-reset event lets exactly one waiter through and clears itself; a manual-reset event
// stays signalled until reset.
class ThreadEvent {
public:
    enum class Reset { Auto, Manual };

    ThreadEvent(Reset reset, bool signalled);
    Q_DISABLE_COPY_MOVE(ThreadEvent)

    void set();
    void reset();
    // True when the event was signalled within `timeoutMs` (an auto-reset event is taken).
    bool wait(int timeoutMs);
    bool isSet() const;

private:
    const Reset m_reset;
    bool m_signalled;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
};

// Process-wide named auto-reset events, created signalled on first use.
ThreadEvent &namedEvent(const QString &name);
