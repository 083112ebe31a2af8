#pragma once

#include "waitwindow/TThreadWindow.h"

#include <QObject>

#include <memory>

enum TPosWindowThread { pwtDefault, pwtDesigned, pwtTopLeft, pwtBottomRight };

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
    int TotalTimeSec() const { return m_totalTimeSec; }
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
    void setPosition(TPosWindowThread position) { m_position = position; }
    // With system fonts (the default) the three fonts and the font colours are not used.
    void setUseSysFont(bool use) { m_useSysFont = use; }
    void setFonts(const QFont &text, const QFont &caption, const QFont &timer);
    void setFontColors(const QColor &text, const QColor &caption);
    void setIcon(const QImage &icon);

    TThreadWindow *Window() const { return m_window.get(); }

private:
    void applyVisible(bool visible);
    void CreateWindowObject();
    void DestroyWindowObject();

    std::unique_ptr<TThreadWindow> m_window;
    bool m_busy = false;
    TPosWindowThread m_position = pwtDefault;
    int m_interval = 1000;
    int m_totalTimeSec = 0;
    qint64 m_startTime = 0;
    bool m_canceled = false;
    bool m_enabled = false;
    int m_percent = -1;
    QString m_text = QStringLiteral("Дождитесь окончания текущей операции!");
    QString m_caption;
    QColor m_color{227, 227, 227};
    QColor m_captionColor{191, 205, 219};
    bool m_ctl3d = false;
    bool m_alphaShow = false;
    int m_iconSize = 32;
    bool m_useSysFont = true;
    QFont m_fonts[3];
    QColor m_fontColors[2]{Qt::black, Qt::black};
    QImage m_icon;
    QRect m_bounds;
};
