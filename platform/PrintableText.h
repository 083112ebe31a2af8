#pragma once

#include <QString>

// What one line of a printed form can carry: letters of the Latin, Cyrillic and Greek alphabets
// (with at most one combining mark each), digits, punctuation, common signs and single spaces.
// Line breaks, tabs and other control characters, bidirectional overrides, invisible format
// characters, broken surrogate halves and pictographs have no place on a card: they break the
// line, mirror the rest of the address or print as boxes.
namespace PrintableText {

// The text in composed form (so that "й" typed as two code points is one letter) with every
// character that cannot be printed removed; white space of any kind becomes a plain space.
QString clean(const QString &text);

// At most `count` characters from the start, never splitting a character written as two
// UTF-16 units.
QString leftCharacters(const QString &text, int count);

// The number of characters, a pair of UTF-16 surrogates counted once.
int characterCount(const QString &text);

} // namespace PrintableText
