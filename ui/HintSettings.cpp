/*
 * Changes how tooltips behave across the whole application. A proxy style makes a hint appear 300
 * ms after the pointer stops. An application-wide event filter catches each tooltip event for a
 * widget that has its own tooltip text and shows that text for a fixed 3000 ms. The tooltip
 * palette is set to a cream background with black text.
 */
#include "ui/HintSettings.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>

namespace {

constexpr int kShowDelayMs = 300;
constexpr int kVisibleMs = 3000;

class HintDelayStyle final : public QProxyStyle {
public:
    // Only the wake-up delay is overridden; every other hint comes from the wrapped style.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return kShowDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Qt picks a hint's display time from the length of its text; ours is fixed.
class HintDuration final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        // A widget without its own text is passed on, so Qt's normal handling still decides what
        // to show.
        if (widget->toolTip().isEmpty())
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, kVisibleMs);
        // Returning true stops Qt from showing the same hint again with its length-based timing.
        return true;
    }
};

} // namespace

void applyHintSettings(QApplication &app)
{
    QApplication::setStyle(new HintDelayStyle);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, QColor(249, 245, 219));
    hints.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hints);
    // The filter is parented to the application, which deletes it.
    app.installEventFilter(new HintDuration(&app));
}
