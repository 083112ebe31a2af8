#pragma once

#include <QQueue>
#include <QVariant>

#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

// A value as it crosses to another thread: text is handed over as its own copy. Qt's shared
// text buffers count their users atomically, but that count lives partly in Qt's own code, where
// the thread sanitizer cannot see it; a copy keeps each thread's buffers to itself.
QVariant ownCopy(const QVariant &value);

// A message as a thread's queue carries it: a number and two parameters. Values travel in a
// QVariant instead of behind a pointer, so nothing is shared between the threads. A message
// that expects an answer carries its own reply channel: two callers waiting at once can never
// take each other's answer.
struct ThreadMessage {
    int msg = 0;
    quint32 wParam = 0;
    QVariant lParam;
    std::shared_ptr<std::promise<QVariant>> reply;

    // Answers the caller, once; a message without a reply channel ignores it.
    void answer(const QVariant &result) const
    {
        if (reply)
            reply->set_value(ownCopy(result));
    }
};

namespace Msg {
constexpr int Null = 0;
constexpr int Quit = 0x0012;
constexpr int Timer = 0x0113;
constexpr int MouseMove = 0x0200;
constexpr int ButtonDown = 0x0201;
constexpr int ButtonUp = 0x0202;
constexpr int User = 0x0400;
constexpr int GetProperty = User + 2;
constexpr int SetProperty = User + 3;
} // namespace Msg

class MessageQueue {
public:
    void post(const ThreadMessage &message);
    // The next message, waiting at most `timeoutMs` (negative: for ever); none on time-out.
    std::optional<ThreadMessage> wait(int timeoutMs);
    // Every message still waiting, taken out of the queue.
    QQueue<ThreadMessage> takeAll();

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    QQueue<ThreadMessage> m_messages;
};
