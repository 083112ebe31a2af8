#include "platform/PrintableText.h"

#include <QList>

namespace {

bool isAlphabetScript(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Latin:
    case QChar::Script_Cyrillic:
    case QChar::Script_Greek:
        return true;
    default:
        return false;
    }
}

bool isAlphabetLetter(char32_t c)
{
    if (!QChar::isLetter(c))
        return false;
    // The apostrophe of Ukrainian words is often typed as the modifier letter (ʼ), of no script.
    return isAlphabetScript(c)
           || (QChar::category(c) == QChar::Letter_Modifier
               && QChar::script(c) == QChar::Script_Common);
}

bool isPrintableSign(char32_t c)
{
    // The numero sign and the degree sign are the only pictographic signs addresses use.
    if (c == 0x2116 || c == 0x00B0)
        return true;
    switch (QChar::category(c)) {
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
        // Signs shared by every script, not those of scripts the card's faces do not carry.
        return QChar::script(c) == QChar::Script_Common;
    default:
        return false;
    }
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

} // namespace

namespace PrintableText {

QString clean(const QString &text)
{
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString kept;
    kept.reserve(composed.size());
    bool markAllowed = false; // one mark may follow a letter, no more
    // A broken surrogate half reads as the replacement character, which is no printable sign.
    for (const char32_t c : composed.toUcs4()) {
        if (QChar::category(c) == QChar::Separator_Space) {
            kept += QLatin1Char(' ');
            markAllowed = false;
        } else if (isAlphabetLetter(c)) {
            kept += QString::fromUcs4(&c, 1);
            markAllowed = true;
        } else if (isMark(c)) {
            if (markAllowed)
                kept += QString::fromUcs4(&c, 1);
            markAllowed = false;
        } else if (isPrintableSign(c)) {
            kept += QString::fromUcs4(&c, 1);
            markAllowed = false;
        } else {
            markAllowed = false;
        }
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
