#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class MessageQueue;

// The window system as the wait window's own thread sees it. Every call comes from that thread:
// the backend is created, used and destroyed there, so the window keeps going while the thread
// that owns the wait window is busy.
class WaitWindowBackend {
public:
    virtual ~WaitWindowBackend() = default;

    // A top-most, borderless window that never takes the focus, at `rect` in screen pixels.
    virtual void create(const QRect &rect, int opacity) = 0;
    virtual void destroy() = 0;
    virtual void move(const QRect &rect) = 0;
    virtual void setOpacity(int opacity) = 0;
    virtual void present(const QImage &frame) = 0;
    // Mouse input becomes messages (Msg::MouseMove, ButtonDown, ButtonUp, wParam 0,
    // lParam the point in screen coordinates) posted to `queue`.
    virtual void pollInput(MessageQueue &queue) = 0;
};

using WaitWindowBackendFactory = std::function<std::unique_ptr<WaitWindowBackend>()>;

// The backend new wait windows use; the headless one unless the program installs another.
void setWaitWindowBackendFactory(WaitWindowBackendFactory factory);
std::unique_ptr<WaitWindowBackend> makeWaitWindowBackend();

// Keeps every frame and opacity instead of showing them, and takes mouse input from tests.
class HeadlessWaitWindow final : public WaitWindowBackend {
public:
    struct Record {
        std::mutex mutex;
        int windowsCreated = 0;
        bool shown = false;
        QRect rect;
        std::vector<int> opacities; // not implicitly shared: copies never meet across threads
        QImage lastFrame;
        int frames = 0;
        QVector<std::tuple<int, QPoint>> pendingInput; // message, screen point
    };

    explicit HeadlessWaitWindow(std::shared_ptr<Record> record);

    void create(const QRect &rect, int opacity) override;
    void destroy() override;
    void move(const QRect &rect) override;
    void setOpacity(int opacity) override;
    void present(const QImage &frame) override;
    void pollInput(MessageQueue &queue) override;

private:
    std::shared_ptr<Record> m_record;
};
