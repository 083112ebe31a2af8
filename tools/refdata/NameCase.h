#pragma once

#include <QString>

// An upper-case name of the classifier in proper case: every word and every hyphenated part
// starts with a capital, the rest is small; apostrophes stay and start nothing.
QString properCase(const QString &upper);

// A name reduced for comparison: small letters, Cyrillic where Latin look-alikes were typed, one
// kind of apostrophe, no quotes, single spaces.
QString comparable(const QString &name);
