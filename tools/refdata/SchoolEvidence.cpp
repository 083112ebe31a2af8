// The looser reading of the registry, for the schools the territory alone does not place.
#include "tools/refdata/PlaceWords.h"
#include "tools/refdata/SchoolNames.h"
#include "tools/refdata/Schools.h"

#include <QSet>

#include <functional>

namespace {

// Joins the units' names with ", " for the reasons a Placement gives when a name fits several
// places or a community lies in several areas.
QString namesOf(const QVector<const TerUnit *> &units)
{
    QStringList names;
    for (const TerUnit *unit : units)
        names << unit->terName;
    return names.join(QStringLiteral(", "));
}

// Words of a district hint that are not names: "Липов і Оратів р-н", "(Луцький та Горохівський
// райони)".
bool isHintFiller(const QString &word)
{
    // A word under four letters counts as filler as well, so "і" and "та" are skipped, and a
    // district name that short is never tried.
    return word.size() < 4 || word.startsWith(QStringLiteral("район"))
           || word == QStringLiteral("р-н") || word == QStringLiteral("отг");
}

} // namespace

// Reads the hint word by word and keeps each district it names, once and in order of mention. Two
// named districts give two areas, which placeWithin leaves unplaced unless the school's name
// settles it.
QVector<const TerUnit *> SchoolMapper::districtsBeside(const QString &regionId,
                                                       const QString &territory) const
{
    // Districts hang under the region's own unit, whose id is the region id followed by eight
    // zeros.
    const QVector<const TerUnit *> districts = childrenOf(regionId + QStringLiteral("00000000"));
    QVector<const TerUnit *> named;
    for (const QString &word : wordsOf(parseCommunity(territory).districtHint)) {
        if (isHintFiller(word))
            continue;
        // When district() finds nothing, the first district in table order whose key starts with
        // the word is taken, so a short form shared by two districts settles on the earlier one.
        const TerUnit *found = district(regionId, word);
        // Written short: "Козятин р-н", "Калин р-н".
        for (const TerUnit *unit : districts)
            if (!found && unit->terType == 2 && unit->matchKey.startsWith(word))
                found = unit;
        if (found && !named.contains(found))
            named << found;
    }
    return named;
}

QVector<const TerUnit *> SchoolMapper::districtsOwning(const QString &regionId,
                                                       const QString &schoolName) const
{
    // "… Смілянської районної ради", "… Борзнянського району": a district council keeps the
    // schools of its own district.
    QVector<const TerUnit *> named;
    const QStringList words = wordsOf(schoolName);
    // Each word is paired with the next, so the last word never opens a pair. A pair counts only
    // when the second word begins with "район" and the first is a place adjective.
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (!words[i + 1].startsWith(QStringLiteral("район")) || !isPlaceAdjective(words[i]))
            continue;
        // The adjective comes in the genitive ("Смілянської"), and it is looked up as a district
        // in its masculine form.
        const TerUnit *found = district(regionId, masculineOf(words[i]));
        if (found && !named.contains(found))
            named << found;
    }
    return named;
}

// Finds the most important unit of scope whose key equals the community's outright name, or whose
// stored stems meet the stems of the community's adjective. A tie within the first fitting kind
// gives none.
const TerUnit *SchoolMapper::centreByStem(const CommunityName &community,
                                          const QVector<const TerUnit *> &scope) const
{
    const QStringList stems = stemsOfAdjective(community.word);
    return mostImportant(scope, [&](const TerUnit &unit) {
        return unit.matchKey == community.outright || stemsMeet(stems, m_stems.value(&unit));
    });
}

QVector<const TerUnit *> SchoolMapper::unitsWithin(const QVector<const TerUnit *> &areas) const
{
    // Holds the areas plus their direct children only, so units two levels below an area are
    // outside the scope.
    QVector<const TerUnit *> units = areas;
    for (const TerUnit *area : areas)
        units += childrenOf(area->terId);
    return units;
}

QVector<const TerUnit *>
SchoolMapper::settlementsNamed(const QString &schoolName,
                               const QVector<const TerUnit *> &candidates) const
{
    // Place words are tried in order. The first word that any reading fits decides the result, and
    // a word that fits nothing passes on to the next.
    for (const PlaceWord &place : placeWordsOf(schoolName)) {
        const QString &word = place.word;
        const bool afterMarker = place.afterMarker;
        const QString twoWords = place.next.isEmpty() ? QString() : word + u' ' + place.next;
        const QStringList stems = place.adjective ? stemsOfAdjective(word) : QStringList();
        // The stem rules before the looser likeness of letters, which fits more places.
        const std::function<bool(const TerUnit &)> readings[] = {
            [&](const TerUnit &unit) {
                return afterMarker ? word == unit.matchKey || twoWords == unit.matchKey
                                   : stemsMeet(stems, m_stems.value(&unit));
            },
            [&](const TerUnit &unit) {
                return !afterMarker && wordNamesPlace(word, true, unit.matchKey);
            }};
        // The looser letter likeness is tried only when the strict reading fits no settlement
        // among the candidates.
        for (const auto &fits : readings) {
            QVector<const TerUnit *> fitting;
            for (const TerUnit *unit : candidates)
                if (unit->isSettlement() && fits(*unit))
                    fitting << unit;
            if (!fitting.isEmpty())
                return fitting;
        }
    }
    return {};
}

Placement SchoolMapper::placeByEvidence(const QString &regionId, const RawSchool &school) const
{
    // Evidence is taken in order: the districts named beside the community, else the districts
    // whose councils own the school by name, else the area of the community's centre found by stem
    // anywhere in the region.
    const QString name = nameAsMeant(school.name);
    QVector<const TerUnit *> areas = districtsBeside(regionId, school.territory);
    if (areas.isEmpty())
        areas = districtsOwning(regionId, name);
    const QVector<const TerUnit *> &region = m_regionUnits[regionId];
    if (areas.isEmpty())
        if (const TerUnit *centre = centreByStem(parseCommunity(school.territory), region))
            areas << areaOf(centre);
    return placeWithin(areas.isEmpty() ? region : unitsWithin(areas), areas, name);
}

Placement SchoolMapper::placeInArea(const TerUnit *area, const RawSchool &school) const
{
    return placeWithin(unitsWithin({area}), {area}, nameAsMeant(school.name));
}

const TerUnit *SchoolMapper::areaOf(const TerUnit *unit) const
{
    // A parent of type 1 or 2 is the area. A unit whose parent is missing from the table, or is of
    // another type, is its own area.
    const TerUnit *parent = m_koatuu.find(unit->parentId);
    return parent && (parent->terType == 1 || parent->terType == 2) ? parent : unit;
}

Placement SchoolMapper::placeWithin(const QVector<const TerUnit *> &scope,
                                    const QVector<const TerUnit *> &areas,
                                    const QString &schoolName) const
{
    const QVector<const TerUnit *> named = settlementsNamed(schoolName, scope);
    if (named.size() == 1)
        return {named.first(), Precision::Settlement};

    // Never a guess between two places: their common district, when they have one.
    QSet<QString> parents;
    // When every named settlement has the same parent and that parent is a district, the school
    // goes there, as with two villages of one district. With nothing named the set is empty and
    // common stays null.
    for (const TerUnit *unit : named)
        parents << unit->parentId;
    const TerUnit *common = parents.size() == 1 ? m_koatuu.find(*parents.begin()) : nullptr;
    if (common && common->terType == 2)
        return {common, Precision::District};
    // Names that fall under different parents give no place, but they pass the candidates on so
    // buildSchools can read their areas.
    if (!named.isEmpty())
        return Placement::none(QStringLiteral("the name fits %1").arg(namesOf(named)), named);

    // When nothing is named, a single area places the school: District precision for type 2, City
    // otherwise.
    if (areas.size() == 1)
        return {areas.first(), areas.first()->terType == 2 ? Precision::District : Precision::City};
    if (areas.size() > 1)
        return Placement::none(QStringLiteral("no settlement named, and the community lies in %1")
                                   .arg(namesOf(areas)));
    return Placement::none(QStringLiteral("no settlement named, and no place for the territory"));
}
