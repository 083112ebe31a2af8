#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// The message of a wait window that was given none.
inline const QString kDefaultWaitMessage = QStringLiteral("Дождитесь окончания текущей операции!");

enum TPosWindowThread { pwtDefault, pwtDesigned, pwtTopLeft, pwtBottomRight };

// The owner's settings of its wait window, each with the default it has when not configured:
// what the owner keeps while no window exists and hands to each window it creates.
struct WaitWindowSettings {
    TPosWindowThread position = pwtDefault;
    int interval = 1000;  // ms between the request to show and the window
    int totalTimeSec = 0; // countdown length
    qint64 startTime = 0; // ms since the epoch when the countdown started; 0: none
    bool canceled = false;
    bool enabled = false; // a cancel button, and the window takes the mouse
    int percent = -1;     // tenths of a percent; negative: no bar
    QString text = kDefaultWaitMessage;
    QString caption;
    QColor color{227, 227, 227};        // the desktop's light 3D colour
    QColor captionColor{191, 205, 219}; // the inactive title colour
    bool ctl3d = false;
    bool alphaShow = false;
    int iconSize = 32;
    // With the system's fonts the three fonts and the text colours are not used.
    bool useSysFont = true;
    QFont textFont;
    QFont captionFont;
    QFont countdownFont;
    QColor textColor{Qt::black};
    QColor captionTextColor{Qt::black};
    QImage icon;
    QRect bounds;
};
