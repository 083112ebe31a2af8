#pragma once

#include "waitwindow/TThreadWindow.h"
#include "waitwindow/WaitWindowSettings.h"

#include <QObject>

#include <memory>

// The placement of the component's windows: the size of the component's rectangle where it has
// one, at the place its position setting names. The settings are copied when the window is
// created, so the window's thread never reads the component.
TThreadWindow::Placement componentPlacement(TPosWindowThread position, const QRect &storedBounds,
                                            const WaitScreen &screen);

// The owner's side of the wait window, living on the main thread: it keeps the settings while
// no window exists, creates the window's thread when made visible and ends it when hidden.
class TCWindowThread final : public QObject {
    Q_OBJECT

public:
    explicit TCWindowThread(QObject *parent = nullptr);
    ~TCWindowThread() override;

    void setVisible(bool visible);
    bool Visible() const;
    // Shown and not hidden since: the window itself appears only after its interval.
    bool Busy() const { return m_busy; }
    void setInterval(int ms);
    int Interval() const;
    void setTotalTimeSec(int seconds);
    int TotalTimeSec() const { return m_settings.totalTimeSec; }
    void setStartTime(qint64 msSinceEpoch);
    void setCanceled(bool canceled);
    bool Canceled() const;
    void setEnabled(bool enabled);
    bool Enabled() const;
    void setPercent(int percent);
    int Percent() const;
    void setText(const QString &text);
    QString Text() const;
    void setCaption(const QString &caption);
    void setColor(const QColor &color);
    void setCaptionColor(const QColor &color);
    void setCtl3d(bool ctl3d);
    void setAlphaShow(bool alphaShow);
    void setIconSize(int size);
    void setBoundsRect(const QRect &bounds);
    QRect BoundsRect() const;
    void setPosition(TPosWindowThread position) { m_settings.position = position; }
    // With system fonts (the default) the three fonts and the font colours are not used.
    void setUseSysFont(bool use) { m_settings.useSysFont = use; }
    void setFonts(const QFont &text, const QFont &caption, const QFont &timer);
    void setFontColors(const QColor &text, const QColor &caption);
    void setIcon(const QImage &icon);

    TThreadWindow *Window() const { return m_window.get(); }

private:
    void applyVisible(bool visible);
    void CreateWindowObject();
    void DestroyWindowObject();
    // The fonts and their colours handed to the window, when it does not use the system's.
    void sendFonts();
    void sendFontColors();

    std::unique_ptr<TThreadWindow> m_window;
    bool m_busy = false;
    WaitWindowSettings m_settings;
};
