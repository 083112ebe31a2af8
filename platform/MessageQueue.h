#pragma once

#include <QQueue>
#include <QVariant>

#include <condition_variable>
#include <mutex>
#include <optional>

// A message as a thread's queue carries it: a number and two parameters. Values travel in a
// QVariant instead of behind a pointer, so nothing is shared between the threads.
struct ThreadMessage {
    int msg = 0;
    quint32 wParam = 0;
    QVariant lParam;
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

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    QQueue<ThreadMessage> m_messages;
};
