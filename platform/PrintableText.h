#pragma once

#include <QString>

// What one line of a printed form can carry, described by what is allowed: the letters of the
// Cyrillic and Latin alphabets an address in Ukraine and its neighbours uses (with at most one
// combining mark each), ASCII digits, the punctuation an address is written with and the forms
// of the apostrophe. Everything else is refused: line breaks and control characters break the
// line, bidirectional overrides mirror the rest of the address, invisible format characters
// and letters of other scripts print as boxes in the card's faces, and characters outside the
// Basic Multilingual Plane (pictographs, skin-tone modifiers, mathematical and enclosed
// alphanumerics) are never needed. So every character kept is one UTF-16 unit.
namespace PrintableText {

// Whether the card's faces print the character as part of an address.
bool isAllowed(char32_t c);

// The text in composed form (so that "й" typed as two code points is one letter) with every
// character that cannot be printed removed; white space of any kind becomes a plain space.
QString clean(const QString &text);

// At most `count` characters from the start, never splitting a character written as two
// UTF-16 units.
QString leftCharacters(const QString &text, int count);

// The number of characters, a pair of UTF-16 surrogates counted once.
int characterCount(const QString &text);

} // namespace PrintableText
