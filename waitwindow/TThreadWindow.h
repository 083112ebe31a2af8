#pragma once

#include "platform/MessageQueue.h"
#include "platform/ThreadEvents.h"
#include "waitwindow/WaitWindowBackend.h"
#include "waitwindow/WaitWindowPainter.h"

#include <QElapsedTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

// The error kind of the wait window. Its texts are in Russian, like the window's default
// message: the wait window is a general-purpose part kept apart from the wizard's Ukrainian
// texts, and the tests match its messages word for word.
class EThreadWindow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // A wait of the protocol between the owner and the thread ran past its bound.
    static EThreadWindow timeout() { return EThreadWindow("Время ожидания истекло"); }
};

// What the window's thread needs to know of the screen. Screens are the GUI thread's: the owner
// reads them and hands the values over, so the window's thread never asks for them.
struct WaitScreen {
    QRect geometry{0, 0, 1024, 768};
    int smallCaptionHeight = 15; // of the system's small-caption font

    // The primary screen and the application font, read on the calling (GUI) thread.
    static WaitScreen current();
};

// A wait window that lives in a thread of its own: the thread creates the window, runs its
// message loop, paints, fades in and animates it. Other threads never touch the window: every
// property access is a message handled by the thread, under a lock handed between the caller
// and the thread, each wait bounded, and each call gets its own reply.
//
// The thread starts in `Show`, after the object is whole, and is joined in the destructor
// before any member goes: the thread only ever sees a complete object. What varies between
// windows (where the window goes by default, a look at each message) is handed in as values,
// not overridden, for the same reason.
class TThreadWindow final {
    Q_DISABLE_COPY_MOVE(TThreadWindow)

public:
    // What a "get" or "set" message is about: its wParam, one code for each property.
    enum class Property : quint32 {
        Visible = 1,
        Color,
        CaptionColor,
        TextColor,
        CaptionTextColor,
        Icon,
        IconSize,
        Bounds,
        Text,
        Caption,
        AlphaBlend,
        TextFont,
        CaptionFont,
        CountdownFont,
        Canceled,
        DefaultRect
    };
    // The window's three fonts.
    enum class FontRole { Text, Caption, Countdown };

    // Turns the base rule's default rectangle into the one this window takes.
    using Placement = std::function<QRect(const QRect &baseRule)>;
    // Sees every message the thread handles before the window does.
    using MessageHook = std::function<void(const ThreadMessage &)>;

    struct Options {
        WaitScreen screen;
        Placement placement;
        MessageHook previewMessage;
        int waitBoundMs = 20000;
    };

    explicit TThreadWindow(const QString &message);
    TThreadWindow(const QString &message, Options options);
    ~TThreadWindow();

    // Starts the thread and returns once its loop has taken its first message.
    void Show();
    bool isFinished() const;

    // The cross-thread call: on the window's thread (or before it runs, or after it ended) the
    // message is handled directly; from any other thread only user messages may cross.
    QVariant call(int msg, quint32 wParam, const QVariant &value = {});

    // Properties that go through the thread.
    void setVisible(bool visible);
    bool isVisibleWindow();
    void setText(const QString &text);
    QString text();
    void setCaption(const QString &caption);
    QString caption();
    void setColor(const QColor &color);
    void setCaptionColor(const QColor &color);
    void setIconSize(int size);
    void setBoundsRect(const QRect &bounds);
    QRect boundsRect();
    void setCanceledByOwner(bool canceled);
    // A null image selects the default picture.
    void setIcon(const QImage &icon);
    void setFont(FontRole role, const QFont &font);
    void setTextColor(const QColor &color);
    void setCaptionTextColor(const QColor &color);
    QRect defaultRect();

    // Fields the owner writes directly and the thread notices at its next tick.
    std::atomic<int> fInterval{500};
    std::atomic<int> fPercent{-1};
    std::atomic<bool> fEnabled{true};
    std::atomic<bool> fCtl3D{false};
    std::atomic<bool> fAlphaShow{true};
    std::atomic<qint64> fStartTime{0}; // ms since the epoch; 0: no countdown
    std::atomic<qint64> fTotalTime{0}; // ms
    std::atomic<bool> fCanceled{false};

    // The error that ended the thread, if any, and its kind.
    QString errorText() const;
    QString errorClass() const;

private:
    void run();
    bool stopping() const { return m_stopping; }
    void answerWaitingCalls();
    bool handleOne();
    void dispatch(ThreadMessage &message);
    QVariant handleProperty(bool set, quint32 code, const QVariant &value);
    QVariant get(Property property);
    void set(Property property, const QVariant &value);
    void postSelf(int msg) { m_queue.post({msg, 0, {}, {}}); }
    QRect GetDefaultRect();
    void drainToEmptyMessage();
    void createWindow();
    void destroyWindow();
    void tick();
    void onMouse(const ThreadMessage &message);
    void CollectChanges();
    void redraw();
    TElementPos layout() const;
    TElementPos m_layout; // of the frame last drawn
    bool lockBoth();

    const Options m_options;
    const int m_waitBoundMs;
    std::thread m_thread;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_stopping{false};
    MessageQueue m_queue;
    ThreadEvent fBusy{ThreadEvent::Reset::Auto, false};
    ThreadEvent fHandleCreated{ThreadEvent::Reset::Manual, true};
    bool m_first = true;
    int fCountInStack = 0;
    QString fTextError;
    QString fErrorClass;
    mutable std::mutex m_errorGuard;

    // Thread-side state.
    std::atomic<bool> fVisible{true};
    QElapsedTimer m_clock;
    qint64 fShowTick = 0;
    qint64 fHandleCreatedTick = 0;
    int m_timerMs = 0; // 0: no timer
    qint64 m_nextTimer = 0;
    bool m_fading = false;
    int fAlphaBlendValue = 255;
    const int fIntervalAlphaShow = 1000;
    std::unique_ptr<WaitWindowBackend> m_backend;
    bool m_windowExists = false;

    QRect fBoundsRect;
    QString fText;
    QString fCaption;
    QColor fColor{240, 240, 240};
    QColor fFontColor{Qt::black};
    QColor fCaptionColor{153, 180, 209};
    QColor fCaptionFontColor{Qt::black};
    QFont fFont;
    QFont fCaptionFont;
    QFont fTimerFont;
    int fIconSize = -1; // -1: the default icon at the default size
    QImage fIcon;
    int fStateButton = 0;
    QPoint fHotPoint{-1, -1};
    QPoint m_mouse{-1, -1};
    bool m_dirty = true;

    int fOldPercent = -1;
    qint64 fOldStartTime = 0;
    QString fOldTimeText;
    bool fOldEnabled = true;
    bool fOldCtl3d = false;
};
