/*
 * Turns upper-case classifier names into display form, and any name into a key for comparing
 * names; both work character by character on a lowered copy.
 */
#include "tools/refdata/NameCase.h"

#include <QHash>

// A letter is capitalised only at the start or after a space, hyphen, opening bracket or dot. Any
// other non-letter, the apostrophe included, stops that, so "КАМ'ЯНЕЦЬ-ПОДІЛЬСЬКИЙ" gives
// "Кам'янець-Подільський".
QString properCase(const QString &upper)
{
    QString out = upper.toLower();
    bool startOfPart = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c.isLetter()) {
            if (startOfPart)
                out[i] = c.toUpper();
            startOfPart = false;
        } else {
            startOfPart = c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('(')
                          || c == QLatin1Char('.');
        }
    }
    return out;
}

QString comparable(const QString &name)
{
    // Apostrophes become one kind, quotes go, and Latin letters typed for their Cyrillic
    // look-alikes ("Львiв") become Cyrillic.
    static const QHash<char16_t, char16_t> replaced{
        {u'’', u'\''}, {u'ʼ', u'\''}, {u'`', u'\''}, {u'\u2018', u'\''}, {u'a', u'а'}, {u'c', u'с'},
        {u'e', u'е'},  {u'i', u'і'},  {u'o', u'о'},  {u'p', u'р'},       {u'x', u'х'}};
    static const QString dropped = QStringLiteral("\"«»“”„");
    QString out;
    out.reserve(name.size());
    // Lowering first lets Latin capitals reach the look-alike table. Any whitespace becomes a
    // space, and simplified then trims and collapses the runs.
    for (QChar c : name.toLower()) {
        if (dropped.contains(c))
            continue;
        if (c.isSpace())
            out += QLatin1Char(' ');
        else
            out += QChar(replaced.value(c.unicode(), c.unicode()));
    }
    return out.simplified();
}
