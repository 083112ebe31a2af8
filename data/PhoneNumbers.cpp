/*
 * Splits typed text on ',' or ';' and reduces each piece to ASCII digits with oneNumber. The
 * pieces are then joined with ';' until the next one would pass kMaxLength. Any dropped
 * non-formatting character, or a number left out or cut, is reported in the result flags.
 */
#include "data/PhoneNumbers.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

bool isFormatting(QChar c)
{
    return c.isSpace() || c == QLatin1Char('-') || c == QChar(0x2013) || c == QLatin1Char('(')
           || c == QLatin1Char(')') || c == QLatin1Char('.');
}

// One number: its digits, with the country's prefix turned into the trunk prefix 0.
QString oneNumber(const QString &typed, bool &removedOther)
{
    QString digits;
    bool international = false;
    for (const QChar c : typed) {
        // Only ASCII digits are kept; digits of other scripts count as removed characters.
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c == QLatin1Char('+') && digits.isEmpty())
            international = true;
        else if (!isFormatting(c))
            removedOther = true;
    }
    // "+380501234567" gives "380501234567", which is international and becomes "0501234567";
    // without '+', only exactly twelve digits starting with 380 are converted.
    const bool ukrainian =
        digits.startsWith(QLatin1String("380")) && (international || digits.size() == 12);
    return ukrainian ? digits.mid(2) : digits;
}

} // namespace

namespace PhoneNumbers {

Normalised normalise(const QString &typed)
{
    static const QRegularExpression separator(QStringLiteral("[;,]"));
    Normalised result;
    QStringList numbers;
    for (const QString &piece : typed.split(separator))
        numbers << oneNumber(piece, result.removedOther);
    for (int i = 0; i < numbers.size(); ++i) {
        const QString joined = i == 0 ? numbers[i] : result.text + QLatin1Char(';') + numbers[i];
        // Two ten-digit numbers join to 21 characters and fit; a third would make 32, so it and
        // every number after it are left out.
        if (joined.size() > kMaxLength) {
            result.cut = true;
            if (i == 0)
                result.text = numbers[i].left(kMaxLength);
            break;
        }
        result.text = joined;
    }
    return result;
}

bool isAcceptable(const QString &phones)
{
    static const QRegularExpression number(QStringLiteral("[0-9]{5,}"));
    return number.match(phones).hasMatch();
}

} // namespace PhoneNumbers
