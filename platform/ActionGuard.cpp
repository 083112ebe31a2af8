/*
 * Holds the one process-wide reporter, created on first use, that report hands each failure to,
 * logging instead while it is empty.
 */
#include "platform/ActionGuard.h"

namespace {

ActionGuard::Reporter &reporter()
{
    static ActionGuard::Reporter instance;
    return instance;
}

} // namespace

namespace ActionGuard {

void setReporter(Reporter replacement)
{
    reporter() = std::move(replacement);
}

void report(const char *what)
{
    if (reporter())
        reporter()(what);
    else
        qCritical("An action failed unexpectedly: %s", what);
}

} // namespace ActionGuard
