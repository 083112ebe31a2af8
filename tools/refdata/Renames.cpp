/*
 * Maps later place names back to the names they had in 2015, with one table for cities and one for
 * districts. Both are keyed by exact lower-case names, and a name with no entry comes back
 * unchanged.
 */
#include "tools/refdata/Renames.h"

#include <QHash>

namespace {

// Returning the name itself when there is no entry lets callers pass every name through.
QString renamed(const QHash<QString, QString> &table, const QString &name)
{
    return table.value(name, name);
}

} // namespace

QString cityNameOf2015(const QString &laterName)
{
    // Keys and values are lower case, so "Дніпро" with a capital finds nothing and is returned as
    // given. The static table is built on the first call.
    static const QHash<QString, QString> cities{
        {QStringLiteral("дніпро"), QStringLiteral("дніпропетровськ")},
        {QStringLiteral("кропивницький"), QStringLiteral("кіровоград")},
        {QStringLiteral("кам'янське"), QStringLiteral("дніпродзержинськ")},
        {QStringLiteral("бахмут"), QStringLiteral("артемівськ")},
        {QStringLiteral("покровськ"), QStringLiteral("красноармійськ")},
        {QStringLiteral("мирноград"), QStringLiteral("димитров")},
        {QStringLiteral("торецьк"), QStringLiteral("дзержинськ")},
        {QStringLiteral("новогродівка"), QStringLiteral("новогродівка")},
        {QStringLiteral("чорноморськ"), QStringLiteral("іллічівськ")},
        {QStringLiteral("горішні плавні"), QStringLiteral("комсомольськ")},
        {QStringLiteral("покров"), QStringLiteral("орджонікідзе")},
        {QStringLiteral("подільськ"), QStringLiteral("котовськ")},
        {QStringLiteral("вараш"), QStringLiteral("кузнецовськ")},
        {QStringLiteral("вугледар"), QStringLiteral("вугледар")},
        {QStringLiteral("переяслав хмельницький"), QStringLiteral("переяслав-хмельницький")},
        {QStringLiteral("гола пристань"), QStringLiteral("гола пристань")},
    };
    return renamed(cities, laterName);
}

QString districtNameOf2015(const QString &laterName)
{
    // Kept apart from the city table, so the same word can map differently: "кропивницький" gives
    // "кіровоград" as a city and "кіровоградський" as a district.
    static const QHash<QString, QString> districts{
        {QStringLiteral("дніпровський"), QStringLiteral("дніпропетровський")},
        {QStringLiteral("кропивницький"), QStringLiteral("кіровоградський")},
        {QStringLiteral("бахмутський"), QStringLiteral("артемівський")},
        {QStringLiteral("покровський"), QStringLiteral("красноармійський")},
        {QStringLiteral("нікольський"), QStringLiteral("володарський")},
        {QStringLiteral("мангушський"), QStringLiteral("першотравневий")},
        {QStringLiteral("бойківський"), QStringLiteral("тельманівський")},
        {QStringLiteral("пулинський"), QStringLiteral("червоноармійський")},
        {QStringLiteral("хорошівський"), QStringLiteral("володарсько-волинський")},
        {QStringLiteral("романівський"), QStringLiteral("дзержинський")},
        {QStringLiteral("вітовський"), QStringLiteral("жовтневий")},
        {QStringLiteral("подільський"), QStringLiteral("котовський")},
        {QStringLiteral("захарівський"), QStringLiteral("фрунзівський")},
        {QStringLiteral("лиманський"), QStringLiteral("комінтернівський")},
        {QStringLiteral("окнянський"), QStringLiteral("красноокнянський")},
        {QStringLiteral("більмацький"), QStringLiteral("куйбишевський")},
        {QStringLiteral("благовіщенський"), QStringLiteral("ульяновський")},
        {QStringLiteral("олешківський"), QStringLiteral("цюрупинський")},
        {QStringLiteral("сновський"), QStringLiteral("щорський")},
    };
    return renamed(districts, laterName);
}
