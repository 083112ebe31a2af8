#include "data/MatchesWildcard.h"

namespace {

bool sameOrAny(QChar textChar, QChar patternChar)
{
    return textChar == patternChar || patternChar == QLatin1Char('?');
}

// The upper-case form of s, made in `storage` only when s has something to change: codes and
// masks, which the establishment filter matches by the thousand, are left as they are.
QStringView upperCase(QStringView s, QString &storage)
{
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (u >= 'a' && u <= 'z')) {
            storage = s.toString().toUpper();
            return storage;
        }
    }
    return s;
}

QString collapseStars(QStringView pattern)
{
    QString out;
    out.reserve(pattern.size());
    for (QChar c : pattern)
        if (c != QLatin1Char('*') || !out.endsWith(QLatin1Char('*')))
            out.append(c);
    return out;
}

// The tail after the last '*', laid against the end of the whole text.
bool tailMatchesEnd(QStringView text, QStringView tail)
{
    if (tail.size() > text.size())
        return false;
    const qsizetype offset = text.size() - tail.size();
    for (qsizetype k = 0; k < tail.size(); ++k)
        if (!sameOrAny(text[offset + k], tail[k]))
            return false;
    return true;
}

// First place at or after `from` where `segment` matches, '?' matching anything; -1 if none.
qsizetype findSegment(QStringView text, qsizetype from, QStringView segment)
{
    for (qsizetype start = from; start + segment.size() <= text.size(); ++start) {
        qsizetype k = 0;
        while (k < segment.size() && sameOrAny(text[start + k], segment[k]))
            ++k;
        if (k == segment.size())
            return start;
    }
    return -1;
}

} // namespace

bool MatchesWildcard(QStringView text, QStringView pattern, bool ignoreCase)
{
    return WildcardMatcher(pattern.toString(), ignoreCase).matches(text);
}

WildcardMatcher::WildcardMatcher(const QString &pattern, bool ignoreCase)
    : m_original(pattern)
    , m_pattern(collapseStars(pattern))
    , m_ignoreCase(ignoreCase)
{
    if (ignoreCase)
        m_pattern = m_pattern.toUpper();
}

bool WildcardMatcher::matches(QStringView text) const
{
    if (m_original == text)
        return true;
    const QStringView p = m_pattern;
    if (p == QLatin1String("*"))
        return true;
    QString ownText;
    const QStringView t = m_ignoreCase ? upperCase(text, ownText) : text;
    const qsizetype n = t.size();
    const qsizetype m = p.size();
    if (m == 0 || n == 0)
        return false;

    qsizetype i = 0; // zero-based here: positions 1..n become 0..n-1
    qsizetype j = 0;
    while (i < n && j < m) {
        if (t[i] == p[j] || p[j] == QLatin1Char('?')) {
            ++i;
            ++j;
            continue;
        }
        if (p[j] != QLatin1Char('*'))
            return false;
        const QStringView rest = p.mid(j + 1);
        const qsizetype nextStar = rest.indexOf(QLatin1Char('*'));
        if (nextStar < 0)
            return rest.isEmpty() || tailMatchesEnd(t, rest);
        const QStringView segment = rest.left(nextStar);
        j += 1 + segment.size();
        const qsizetype found = findSegment(t, i, segment);
        if (found < 0)
            return false;
        i = found + segment.size();
    }
    if (i < n)
        return false;
    return !(j < m && p[m - 1] != QLatin1Char('*'));
}
