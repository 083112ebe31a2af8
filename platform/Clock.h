#pragma once

#include <QDate>

#include <functional>

// What the program takes for today. The date rules (no birth date or conclusion date after
// today) ask here, so that a test fixes the day instead of racing midnight; the program reads
// the system's clock.
class Clock {
public:
    static QDate today();

    // A fixed source of today, for tests; an empty function goes back to the system's clock.
    // Set it on the GUI thread before the windows that ask are used.
    static void setToday(std::function<QDate()> today);
};
