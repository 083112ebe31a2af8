#pragma once

#include <QString>

// '*' matches any run of characters, '?' exactly one. The algorithm keeps the matcher the
// registration program has always had, quirks included: after the last '*' the rest of the
// pattern is compared with the end of the whole text, and at the end only the last pattern
// character is looked at. A tail longer than the text does not match.
bool MatchesWildcard(QStringView text, QStringView pattern, bool ignoreCase);

// The same matcher with the pattern prepared once, for a filter that tries one pattern on
// thousands of texts.
class WildcardMatcher {
public:
    WildcardMatcher() = default;
    WildcardMatcher(const QString &pattern, bool ignoreCase);

    bool matches(QStringView text) const;

private:
    QString m_original; // as given: an exact match succeeds before any folding
    QString m_pattern;  // stars collapsed, upper-cased when case is ignored
    bool m_ignoreCase = false;
};
