#include "tools/refdata/PlaceWords.h"

#include "tools/refdata/NameCase.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Shorter stems than this name too many places to be taken as evidence.
constexpr qsizetype kShortestStem = 4;

// і/о/е and є/ї alternate as a name becomes an adjective ("Пашківці", "пашковецька"); the soft
// sign, apostrophe, hyphen and space come and go with the joining of a compound.
QString reduced(const QString &stem)
{
    QString out;
    out.reserve(stem.size());
    for (const QChar c : stem) {
        if (c == u'і' || c == u'о' || c == u'е')
            out += u'о';
        else if (c == u'є' || c == u'ї')
            out += u'ї';
        else if (c != u'ь' && c != u'\'' && c != u'-' && c != u' ')
            out += c;
    }
    return out;
}

bool endsWithVowel(const QString &word)
{
    static const QString vowels = QStringLiteral("аяеєоиіїую");
    return !word.isEmpty() && vowels.contains(word.back());
}

// The adjective without its suffix and case ending, as it was written; empty for other words.
// The -ець- of "пашковецька" and the -ц- of "ушицька" stay as "ц", the form the name ends in,
// and the -з- of "водолазька" as "з".
QStringList adjectiveBodies(const QString &adjective)
{
    static const QRegularExpression shape(
        QStringLiteral("^(.+?)(ецьк|цьк|зьк|ськ)(а|ий|е|ої|ого|ому|ій|і|у|им|их)$"));
    const auto match = shape.match(adjective);
    if (!match.hasMatch())
        return {};
    QString body = match.captured(1);
    const QString suffix = match.captured(2);
    if (suffix != QStringLiteral("ськ"))
        body += suffix.front() == u'з' ? u'з' : u'ц';
    // A suffix that may belong to the adjective alone: -ів- of "кунківська" (Кунка), -ан- of
    // "малотокмачанська" (Мала Токмачка); -їв- is the name's й with -ів- ("зеленогаївська",
    // Зелений Гай).
    if (body.endsWith(QStringLiteral("ів")) || body.endsWith(QStringLiteral("ан")))
        return {body, body.chopped(2)};
    if (body.endsWith(QStringLiteral("їв")))
        return {body, body.chopped(2) + u'й'};
    return {body};
}

// The forms a single word of a place's name takes before an adjective's suffix, as written.
QStringList writtenBodiesOfNoun(const QString &word)
{
    if (isPlaceAdjective(word))
        return adjectiveBodies(word);
    if (word.endsWith(QStringLiteral("ка")) || word.endsWith(QStringLiteral("ки")))
        return {word.chopped(2), word.chopped(1)}; // Таверівка, Кунка
    if (word.endsWith(QStringLiteral("ець")))
        return {word, word.chopped(3) + u'ц'}; // Лисець gives "лисецька"
    if (word.endsWith(QStringLiteral("не")))
        return {word.chopped(1), word.chopped(1) + QStringLiteral("ен")}; // Благодатне
    if (endsWithVowel(word))
        return {word.chopped(1)};
    return {word};
}

// The same, with the consonant that changes before the suffix after a vowel: Великий Бурлук gives
// "великобурлуцька", Березова Лука "березоволуцька", Нова Водолага "нововодолазька"; after a
// consonant it stays (Бобринка, "бобринська").
QStringList bodiesOfNoun(const QString &word)
{
    static const QRegularExpression changing(QStringLiteral("[аеиіоуяюєї][кг]$"));
    QStringList bodies = writtenBodiesOfNoun(word);
    for (const QString &body : writtenBodiesOfNoun(word))
        if (body.contains(changing))
            bodies << body.chopped(1) + (body.back() == u'к' ? u'ц' : u'з');
    return bodies;
}

// A leading word of a compound name joins the next one through "о": Велика Білозерка gives
// "великобілозерська", Мельниця-Подільська "мельнице-подільська".
QString joiningForm(const QString &word)
{
    QString stem = word;
    while (endsWithVowel(stem) || stem.endsWith(u'й'))
        stem.chop(1);
    return stem + u'о';
}

QStringList reducedLongEnough(const QStringList &stems)
{
    QStringList out;
    for (const QString &stem : stems) {
        const QString r = reduced(stem);
        if (r.size() >= kShortestStem && !out.contains(r))
            out << r;
    }
    return out;
}

} // namespace

QStringList wordsOf(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[^\\w'\\-]+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    return comparable(text).split(separators, Qt::SkipEmptyParts);
}

QString firstWord(const QString &text)
{
    const QStringList words = wordsOf(text);
    return words.isEmpty() ? QString() : words.first();
}

qsizetype commonPrefix(const QString &a, const QString &b)
{
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

namespace {

const QRegularExpression &adjectiveEnding()
{
    static const QRegularExpression ending(QStringLiteral("(ськ|цьк|зьк)(а|ий|е|ої|ого|ому|ій)$"));
    return ending;
}

} // namespace

bool isPlaceAdjective(const QString &word)
{
    return adjectiveEnding().match(word).hasMatch();
}

QString masculineOf(const QString &adjective)
{
    return QString(adjective).replace(adjectiveEnding(), QStringLiteral("\\1ий"));
}

bool namesOwner(const QString &nextWord)
{
    static const char *const owners[] = {"район", "р-н",  "міськ", "селищ",        "сільськ",
                                         "облас", "ради", "отг",   "територіальн", "об'єднан"};
    for (const char *owner : owners)
        if (nextWord.startsWith(QString::fromUtf8(owner)))
            return true;
    return false;
}

QVector<PlaceWord> placeWordsOf(const QString &schoolName)
{
    static const QStringList markers{
        QStringLiteral("с"),    QStringLiteral("с."),     QStringLiteral("смт"),
        QStringLiteral("м"),    QStringLiteral("села"),   QStringLiteral("селища"),
        QStringLiteral("с-ще"), QStringLiteral("селище"), QStringLiteral("село")};
    const QStringList words = wordsOf(schoolName);
    QVector<PlaceWord> placeWords;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString next = i + 1 < words.size() ? words[i + 1] : QString();
        const bool afterMarker = i > 0 && markers.contains(words[i - 1]);
        const bool adjective = isPlaceAdjective(words[i]) && !(!next.isEmpty() && namesOwner(next));
        if (afterMarker || adjective)
            placeWords.append({words[i], next, afterMarker, adjective});
    }
    return placeWords;
}

bool wordNamesPlace(const QString &word, bool wordIsAdjective, const QString &bare)
{
    if (word == bare)
        return true;
    if (!wordIsAdjective || bare.contains(QLatin1Char(' ')))
        return false;
    // The adjective keeps the name's stem; its ending may change a vowel or two
    // ("Апостолове" gives "апостолівська", "Мена" gives "менська").
    const qsizetype shared = commonPrefix(word, bare);
    return shared >= std::max<qsizetype>(3, bare.size() - 3) && word.size() - shared <= 7;
}

QStringList stemsOfPlace(const QString &bare)
{
    static const QRegularExpression parts(QStringLiteral("[ \\-]+"));
    static const QRegularExpression note(QStringLiteral("\\(.*"));
    // "Велика Білозерка(частина 1 села)": the note names no place.
    const QStringList words = QString(bare).remove(note).split(parts, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    QString joined;
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        joined += joiningForm(words[i]);
    QStringList stems;
    for (const QString &body : bodiesOfNoun(words.last()))
        stems << joined + body;
    return reducedLongEnough(stems);
}

QStringList stemsOfAdjective(const QString &adjective)
{
    return reducedLongEnough(adjectiveBodies(adjective));
}

bool stemsMeet(const QStringList &a, const QStringList &b)
{
    return std::any_of(a.cbegin(), a.cend(),
                       [&b](const QString &stem) { return b.contains(stem); });
}

CommunityName parseCommunity(const QString &territory)
{
    CommunityName community;
    QString text = territory;
    static const QRegularExpression bracket(QStringLiteral("\\(([^)]*)\\)"));
    const auto hint = bracket.match(text);
    if (hint.hasMatch()) {
        community.districtHint = hint.captured(1);
        text.remove(bracket);
    }
    static const QRegularExpression ofDistrict(QStringLiteral("(\\S+)\\s+району"));
    const auto genitive = ofDistrict.match(text);
    if (community.districtHint.isEmpty() && genitive.hasMatch()) {
        community.districtHint = genitive.captured(1);
        text.remove(genitive.capturedStart(), genitive.capturedLength());
    }
    text.replace(QStringLiteral("ОТГ"), QStringLiteral(" "));
    community.text = comparable(text);
    // "ОТГ м. Тлумач", "ОТГ смт Заболотів", "м. Лозова (ОТГ)": the centre is named outright.
    static const QRegularExpression named(QStringLiteral("(?:^|\\s)(?:м|смт|с)\\.?\\s+(\\S+)"));
    const auto outright = named.match(community.text);
    community.word = outright.hasMatch() ? outright.captured(1) : firstWord(text);
    static const QRegularExpression marker(QStringLiteral("^(.*\\s)?(м|смт|с)(\\.\\s*|\\s+)"));
    community.outright = QString(community.text).remove(marker).trimmed();
    return community;
}
