/*
 * Keeps the replaceable source of today; an empty function, the default, makes today read the
 * system clock.
 */
#include "platform/Clock.h"

namespace {

std::function<QDate()> &todaySource()
{
    static std::function<QDate()> source;
    return source;
}

} // namespace

QDate Clock::today()
{
    const auto &source = todaySource();
    return source ? source() : QDate::currentDate();
}

void Clock::setToday(std::function<QDate()> today)
{
    todaySource() = std::move(today);
}
