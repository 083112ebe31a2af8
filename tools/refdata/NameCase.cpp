#include "tools/refdata/NameCase.h"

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
    QString out;
    out.reserve(name.size());
    for (QChar c : name.toLower()) {
        switch (c.unicode()) {
        case u'’':
        case u'ʼ':
        case u'`':
        case u'\u2018':
            out += QLatin1Char('\'');
            break;
        case u'"':
        case u'«':
        case u'»':
        case u'“':
        case u'”':
        case u'„':
            break;
        // Latin letters typed for their Cyrillic look-alikes ("Львiв").
        case u'a':
            out += QChar(u'а');
            break;
        case u'c':
            out += QChar(u'с');
            break;
        case u'e':
            out += QChar(u'е');
            break;
        case u'i':
            out += QChar(u'і');
            break;
        case u'o':
            out += QChar(u'о');
            break;
        case u'p':
            out += QChar(u'р');
            break;
        case u'x':
            out += QChar(u'х');
            break;
        default:
            out += c.isSpace() ? QChar(u' ') : c;
        }
    }
    return out.simplified();
}
