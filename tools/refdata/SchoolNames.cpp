#include "tools/refdata/SchoolNames.h"

#include "tools/refdata/NameCase.h"

#include <QRegularExpression>

QString cleanName(const QString &name)
{
    QString clean = name;
    clean.replace(QStringLiteral("_x000D_"), QStringLiteral(" "));
    clean.replace(QLatin1Char('\r'), QLatin1Char(' '));
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return clean.simplified();
}

QString nameAsMeant(const QString &name)
{
    static const QRegularExpression runTogether(QStringLiteral("(\\p{Ll})(\\p{Lu})"));
    // Where Ukrainian writes an apostrophe: after a labial or р, before я, ю, є, ї.
    static const QRegularExpression quoteInWord(QStringLiteral("([бпвмфрБПВМФР])\"([яюєї])"));
    return QString(name)
        .replace(runTogether, QStringLiteral("\\1 \\2"))
        .replace(quoteInWord, QStringLiteral("\\1'\\2"));
}

int eoTypeOfName(const QString &name)
{
    const QString n = comparable(name);
    const bool boarding = n.contains(QStringLiteral("інтернат"));
    if (n.contains(QStringLiteral("соціальної реабілітації")))
        return 12;
    if (n.contains(QStringLiteral("вечірн")) || n.contains(QStringLiteral("змінн")))
        return 13;
    if (n.contains(QStringLiteral("санаторн")))
        return 7;
    if (n.contains(QStringLiteral("спеціальн")))
        return boarding ? 6 : 5;
    if (n.contains(QStringLiteral("спеціалізован")))
        return boarding ? 4 : 3;
    if (n.contains(QStringLiteral("нвк")) || n.contains(QStringLiteral("навчально-виховн")))
        return 11;
    if (n.contains(QStringLiteral("гімназі")))
        return 8;
    if (n.contains(QStringLiteral("ліце")))
        return 9;
    if (n.contains(QStringLiteral("колегіум")))
        return 10;
    if (n.contains(QStringLiteral("колеж")))
        return 15;
    return boarding ? 2 : 1;
}

bool isClosed(const QString &name)
{
    // A note in brackets, or a last word, that says the school was closed or suspended; a note
    // that only one stage is suspended leaves the school open for the others.
    static const QRegularExpression note(QStringLiteral("\\(([^)]*)\\)?|(\\S+)$"));
    static const QRegularExpression closing(QStringLiteral("закрит|ліквідов|призупин"));
    auto notes = note.globalMatch(comparable(name));
    while (notes.hasNext()) {
        const auto match = notes.next();
        const QString text = match.captured(1) + match.captured(2);
        if (text.contains(closing) && !text.contains(QStringLiteral("ступен")))
            return true;
    }
    return false;
}
