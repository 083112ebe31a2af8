#include "platform/PrintableText.h"

#include <QList>

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Letters the card's faces (Tahoma and Arial substitutes) carry and addresses use: Ukrainian
// and the other Cyrillic alphabets, Latin with the letters of the neighbours' languages
// (Polish, Hungarian, Romanian, Czech, Slovak, Crimean Tatar), and the modifier letter
// apostrophe that Ukrainian spelling prefers.
constexpr Range kLetters[] = {
    {U'A', U'Z'},     {U'a', U'z'},
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, // Latin-1 letters, × excluded
    {0x00F8, 0x00FF}, {0x0100, 0x017F}, // ÷ excluded; Latin Extended-A
    {0x0218, 0x021B},                   // Romanian ș ț with the comma below
    {0x02BC, 0x02BC},                   // ʼ, the apostrophe as a letter
    {0x0400, 0x0481}, {0x048A, 0x04FF}, // Cyrillic, its combining signs excluded
};

// Digits, the punctuation and signs of an address, and the other apostrophes and quotes.
constexpr Range kSigns[] = {
    {U'!', U'@'},                                     // ASCII punctuation and digits
    {U'[', U'`'},     {U'{', U'~'}, {0x00A7, 0x00A7}, // §
    {0x00AB, 0x00AB},                                 // «
    {0x00B0, 0x00B0},                                 // °
    {0x00B4, 0x00B4},                                 // ´, typed for an apostrophe
    {0x00BB, 0x00BB},                                 // »
    {0x2010, 0x2015},                                 // hyphens and dashes
    {0x2018, 0x201E},                                 // quotes and apostrophes
    {0x2026, 0x2026},                                 // …
    {0x2116, 0x2116},                                 // №
};

// The stress mark and the other accents that do not compose with the letter before them.
constexpr Range kMarks[] = {{0x0300, 0x036F}};

template <std::size_t N> bool inRanges(char32_t c, const Range (&ranges)[N])
{
    for (const Range &range : ranges)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

bool isLetter(char32_t c)
{
    return inRanges(c, kLetters);
}

} // namespace

namespace PrintableText {

bool isAllowed(char32_t c)
{
    return c == U' ' || isLetter(c) || inRanges(c, kSigns) || inRanges(c, kMarks);
}

QString clean(const QString &text)
{
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString kept;
    kept.reserve(composed.size());
    bool markAllowed = false; // one mark may follow a letter, no more
    // A broken surrogate half reads as the replacement character, which is not allowed.
    for (const char32_t c : composed.toUcs4()) {
        const bool mark = inRanges(c, kMarks);
        if (QChar::category(c) == QChar::Separator_Space)
            kept += QLatin1Char(' ');
        else if ((mark && markAllowed) || (!mark && isAllowed(c)))
            kept += QChar(char16_t(c));
        markAllowed = !mark && isLetter(c);
    }
    return kept;
}

QString leftCharacters(const QString &text, int count)
{
    qsizetype units = 0;
    for (int taken = 0; taken < count && units < text.size(); ++taken)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size()
                         && text.at(units + 1).isLowSurrogate()
                     ? 2
                     : 1;
    return text.left(units);
}

int characterCount(const QString &text)
{
    return int(text.toUcs4().size());
}

} // namespace PrintableText
