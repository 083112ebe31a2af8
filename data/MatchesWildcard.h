#pragma once

#include <QString>

// '*' matches any run of characters, '?' exactly one. The algorithm keeps the matcher the
// registration program has always had, quirks included: after the last '*' the rest of the
// pattern is compared with the end of the whole text, and at the end only the last pattern
// character is looked at. A tail longer than the text does not match.
bool MatchesWildcard(QStringView text, QStringView pattern, bool ignoreCase);
