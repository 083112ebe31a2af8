/*
 * Places each registry school on a unit of the classifier and builds the establishment table with
 * reproducible identifiers. SchoolMapper indexes the classifier once, at construction: children by
 * parent, units by region, settlement stems and region keys. Its lookups read only these indexes.
 * place() first reads the territory type and the school's name, and only when that yields no unit
 * does it run the looser evidence reading. buildSchools drops closed schools and places the rest.
 * It lets CommunityAreas settle an area for schools left unplaced, adds its own rows, sorts the
 * table and fills in missing EOIDs and EONIDs, and checkSchools then checks the result.
 */
#include "tools/refdata/Schools.h"

#include "tools/refdata/Communities.h"
#include "tools/refdata/NameCase.h"
#include "tools/refdata/PlaceWords.h"
#include "tools/refdata/Renames.h"
#include "tools/refdata/SchoolNames.h"

#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace {

// Fixed, so that every build names every establishment with the same identifier.
const QUuid kNamespace(QStringLiteral("{6F1D3C1E-2A55-4D7B-9C43-1B0E5A7D2014}"));

// District and city names written short or misspelt in the registry.
QString territorySpelling(const QString &territory)
{
    // These are plain substring replacements, made in list order on text that has already passed
    // through comparable(). For example, "ст.самбірський" becomes "старосамбірський".
    static const QList<QPair<QString, QString>> spellings{
        {QStringLiteral("ст.самбірський"), QStringLiteral("старосамбірський")},
        {QStringLiteral("кам.-бузький"), QStringLiteral("кам'янка-бузький")},
        {QStringLiteral("кам-подільський"), QStringLiteral("кам'янець-подільський")},
        {QStringLiteral("вишгороський"), QStringLiteral("вишгородський")},
        {QStringLiteral("старовиживський"), QStringLiteral("старовижівський")},
        {QStringLiteral("знамянський"), QStringLiteral("знам'янський")},
        {QStringLiteral("староконстантинів"), QStringLiteral("старокостянтинів")}};
    QString text = territory;
    for (const auto &[written, meant] : spellings)
        text.replace(written, meant);
    return text;
}

} // namespace

const TerUnit *mostImportant(const QVector<const TerUnit *> &scope,
                             const std::function<bool(const TerUnit &)> &fits)
{
    // Kinds are tried in order: type 1, then 4, then 5 or 6, and the first kind with any fit
    // decides. With one fit that unit is returned. With two or more the result is null and no
    // lesser kind is looked at, so two fitting type-1 units give none even if one type-4 unit
    // fits.
    for (const QVector<int> &types : {QVector<int>{1}, QVector<int>{4}, QVector<int>{5, 6}}) {
        const TerUnit *only = nullptr;
        int count = 0;
        for (const TerUnit *unit : scope)
            if (types.contains(unit->terType) && fits(*unit)) {
                only = unit;
                ++count;
            }
        if (count == 1)
            return only;
        if (count > 1)
            return nullptr;
    }
    return nullptr;
}

SchoolMapper::SchoolMapper(const KoatuuTable &koatuu)
    : m_koatuu(koatuu)
{
    // The mapper stores pointers into koatuu.units, so the table must outlive the mapper and its
    // units must not move. A unit that is its own parent is not listed as its own child.
    for (const TerUnit &unit : koatuu.units) {
        if (unit.parentId != unit.terId)
            m_children[unit.parentId].append(&unit);
        m_regionUnits[unit.regId].append(&unit);
        if (unit.isSettlement())
            m_stems.insert(&unit, stemsOfPlace(unit.matchKey));
        if (unit.terType == 0)
            m_regionKeys.append({comparable(unit.terName).remove(QLatin1Char(' ')), unit.regId});
    }
}

QVector<const TerUnit *> SchoolMapper::childrenOf(const QString &terId) const
{
    return m_children.value(terId);
}

QString SchoolMapper::regionIdOf(const QString &regionName) const
{
    // Spaces are removed on both sides before a prefix match, so a short registry form such as
    // "Полтавська" matches a longer classifier name. The first region in table order wins.
    const QString name = comparable(regionName).remove(QLatin1Char(' '));
    for (const auto &[key, regionId] : m_regionKeys)
        if (key.startsWith(name))
            return regionId;
    return {};
}

const TerUnit *SchoolMapper::district(const QString &regionId, const QString &territory) const
{
    const QString word = firstWord(territorySpelling(comparable(territory)));
    const QVector<const TerUnit *> districts = childrenOf(regionId + QStringLiteral("00000000"));
    // Only the first word of the corrected territory is read. It is tried as written and then
    // under its 2015 name, against the keys of the region's type-2 units.
    for (const QString &name : {word, districtNameOf2015(word)})
        for (const TerUnit *unit : districts)
            if (unit->terType == 2 && unit->matchKey == name)
                return unit;
    // An adjective in another case ("Охтирського району").
    if (!isPlaceAdjective(word))
        return nullptr;
    const TerUnit *only = nullptr;
    for (const TerUnit *unit : districts) {
        const QString &bare = unit->matchKey;
        // An inflected adjective must share all but the last two letters of a key, so a 10-letter
        // key needs 8 shared letters. A second district that fits as well gives none.
        if (unit->terType == 2 && commonPrefix(word, bare) >= bare.size() - 2) {
            if (only)
                return nullptr;
            only = unit;
        }
    }
    return only;
}

const TerUnit *SchoolMapper::city(const QString &regionId, const QString &territory) const
{
    QString name = territorySpelling(comparable(territory));
    name.remove(QRegularExpression(QStringLiteral("^м\\.\\s*")));
    name = name.trimmed();
    QVector<const TerUnit *> cities;
    for (const TerUnit *unit : m_regionUnits.value(regionId))
        if (unit->terType == 1)
            cities << unit;
    for (const QString &candidate : {name, cityNameOf2015(name)})
        for (const TerUnit *unit : cities)
            if (unit->matchKey == candidate)
                return unit;
    // A name written in another case ("м. Вугледару"): the one city it nearly spells.
    const TerUnit *only = nullptr;
    for (const TerUnit *unit : cities) {
        const QString bare = unit->matchKey;
        // The shared prefix must reach the key length less one, and never less than four letters.
        // An 8-letter key therefore needs 7 shared letters, so "вугледару" still fits "вугледар".
        // A second near fit gives none.
        if (commonPrefix(name, bare) >= std::max<qsizetype>(4, bare.size() - 1)) {
            if (only)
                return nullptr;
            only = unit;
        }
    }
    return only;
}

const TerUnit *SchoolMapper::kyivDistrict(const QString &territory) const
{
    // The first word of the territory, in word order, that equals the key of a type-3 child of
    // unit "8000000000" wins.
    for (const QString &word : wordsOf(territory))
        for (const TerUnit *unit : childrenOf(QStringLiteral("8000000000")))
            if (unit->terType == 3 && unit->matchKey == word)
                return unit;
    return nullptr;
}

const TerUnit *SchoolMapper::communityCentre(const QString &regionId,
                                             const QString &territory) const
{
    // The search narrows to the children of the hinted district when district() can read the hint.
    // Otherwise the whole region is searched.
    const CommunityName community = parseCommunity(territory);
    if (community.word.isEmpty())
        return nullptr;
    QVector<const TerUnit *> scope;
    if (const TerUnit *d =
            community.districtHint.isEmpty() ? nullptr : district(regionId, community.districtHint))
        scope = childrenOf(d->terId);
    else
        scope = m_regionUnits.value(regionId);
    const bool adjective = isPlaceAdjective(community.word);
    return mostImportant(scope, [&](const TerUnit &unit) {
        return wordNamesPlace(community.word, adjective, unit.matchKey);
    });
}

const TerUnit *SchoolMapper::namedSettlement(const QString &schoolName,
                                             const QVector<const TerUnit *> &candidates) const
{
    // A place word with exactly one fitting settlement returns it. Several fits return null at
    // once without trying later words, and no fit moves on to the next word. After a marker only
    // an exact key fits, on the word alone or on the word with the next one.
    for (const PlaceWord &place : placeWordsOf(schoolName)) {
        const QString &word = place.word;
        const bool afterMarker = place.afterMarker;
        const bool adjective = place.adjective;
        QStringList spellings{word};
        if (afterMarker && !place.next.isEmpty())
            spellings << word + QLatin1Char(' ') + place.next;
        const TerUnit *only = nullptr;
        int count = 0;
        for (const TerUnit *unit : candidates) {
            if (!unit->isSettlement())
                continue;
            const QString bare = unit->matchKey;
            for (const QString &spelling : spellings)
                if (afterMarker ? spelling == bare : wordNamesPlace(spelling, adjective, bare)) {
                    only = unit;
                    ++count;
                    // The loop stops at the first matching spelling, so a unit counts once.
                    break;
                }
        }
        if (count == 1)
            return only;
        if (count > 1)
            return nullptr; // two places of that name: the school stays with the larger unit
    }
    return nullptr;
}

Placement SchoolMapper::place(const RawSchool &school) const
{
    const QString regionId = regionIdOf(school.region);
    if (regionId.isEmpty())
        return Placement::none(QStringLiteral("unknown region"));
    // The looser reading only ever places what the first one leaves: an establishment's EOID
    // derives from its place, and registrations saved with the old tables must still find it.
    const Placement byTerritory = placeByTerritory(regionId, school);
    return byTerritory.unit ? byTerritory : placeByEvidence(regionId, school);
}

Placement SchoolMapper::placeByTerritory(const QString &regionId, const RawSchool &school) const
{
    const QString type = school.territoryType.trimmed();
    // Region "80" is read before the territory type. A district named among its words places the
    // school, and any other territory falls back to unit "8000000000" at City precision.
    if (regionId == QLatin1String("80")) {
        if (const TerUnit *d = kyivDistrict(school.territory))
            return {d, Precision::KyivDistrict};
        return {m_koatuu.find(QStringLiteral("8000000000")), Precision::City};
    }
    if (type == QStringLiteral("Місто")) {
        // A city that is not found leaves unit null, so place() goes on to the evidence reading.
        const TerUnit *c = city(regionId, school.territory);
        return {c, Precision::City};
    }
    if (type == QStringLiteral("Район")) {
        const TerUnit *d = district(regionId, school.territory);
        if (!d)
            return {};
        if (const TerUnit *s = namedSettlement(school.name, childrenOf(d->terId)))
            return {s, Precision::Settlement};
        return {d, Precision::District};
    }
    if (type == QStringLiteral("ОТГ")) {
        const TerUnit *centre = communityCentre(regionId, school.territory);
        if (!centre)
            return {};
        const TerUnit *parent = m_koatuu.find(centre->parentId);
        // The area is the centre's district when its parent is type 2. Otherwise it is the centre
        // itself, with the centre's own children as candidates.
        const TerUnit *area = parent && parent->terType == 2 ? parent : centre;
        QVector<const TerUnit *> candidates = childrenOf(area->terId);
        if (!candidates.contains(centre)) // a city of regional significance is its own area
            candidates << centre;
        if (const TerUnit *s = namedSettlement(school.name, candidates))
            return {s, Precision::Settlement};
        return {area, area->terType == 2 ? Precision::District : Precision::City};
    }
    // For any other territory type, a settlement named anywhere in the region places the school;
    // else it gets no place.
    if (const TerUnit *s = namedSettlement(school.name, m_regionUnits.value(regionId)))
        return {s, Precision::Settlement};
    return {};
}

SchoolTable buildSchools(const KoatuuTable &koatuu, const QVector<RawSchool> &raw,
                         const QVector<School> &ownRows)
{
    SchoolTable table;
    const SchoolMapper mapper(koatuu);
    QVector<QPair<RawSchool, Placement>> open;
    CommunityAreas communities;
    // Two passes are needed because CommunityAreas must see every open school's areas before
    // agreedArea can answer. A placed school adds its unit's area, and an unplaced one adds the
    // areas of its candidates, which may be none.
    for (const RawSchool &rawSchool : raw) {
        if (isClosed(rawSchool.name)) {
            table.closed << rawSchool;
            continue;
        }
        ++table.openPerRegion[rawSchool.region];
        const Placement placement = mapper.place(rawSchool);
        QSet<const TerUnit *> areas;
        for (const TerUnit *unit :
             placement.unit ? QVector<const TerUnit *>{placement.unit} : placement.candidates)
            areas << mapper.areaOf(unit);
        communities.add(rawSchool, areas);
        open.append({rawSchool, placement});
    }
    for (auto &[rawSchool, placement] : open) {
        // Only unplaced schools ask for an agreed area. A school found in one is read again within
        // it, and a school still unplaced is dropped with the latest reason.
        const TerUnit *area = placement.unit ? nullptr : communities.agreedArea(rawSchool);
        if (area)
            placement = mapper.placeInArea(area, rawSchool);
        if (!placement.unit) {
            table.dropped << DroppedSchool{rawSchool, placement.reason};
            continue;
        }
        ++table.mapped[placement.precision];
        School school;
        school.eoName = cleanName(rawSchool.name);
        school.terPlace = placement.unit->terId;
        school.eoType = eoTypeOfName(school.eoName);
        table.schools << school;
    }
    for (School own : ownRows)
        table.schools << own;

    // stable_sort keeps registry order among rows of equal place and name. That order decides
    // which duplicate gets which counter below, and so which EOID.
    std::stable_sort(
        table.schools.begin(), table.schools.end(), [](const School &a, const School &b) {
            return a.terPlace != b.terPlace ? a.terPlace < b.terPlace : a.eoName < b.eoName;
        });
    // Taken EONIDs are gathered first, so generated numbers skip every given one wherever it
    // sorts.
    QSet<QString> takenIds;
    for (const School &school : std::as_const(table.schools))
        if (!school.eonid.isEmpty())
            takenIds << school.eonid;
    int next = 1;
    QHash<QString, int> sameNameAndPlace;
    for (School &school : table.schools) {
        if (const TerUnit *unit = koatuu.find(school.terPlace))
            school.terAddress = unit->terAddress;
        if (school.eoid.isEmpty()) {
            const QString key = school.eoName + QLatin1Char('|') + school.terPlace;
            // The counter numbers repeats of one name in one place: the first gets key+"0" and the
            // next key+"1". Equal names in one place thus still get distinct, reproducible UUIDs.
            const int seen = sameNameAndPlace[key]++;
            school.eoid = QUuid::createUuidV5(kNamespace, key + QString::number(seen))
                              .toString(QUuid::WithBraces)
                              .toUpper();
        }
        if (school.eonid.isEmpty()) {
            // next runs once over the whole table, starting at 1 and skipping taken numbers. It is
            // padded to five digits, so 7 becomes "00007".
            while (takenIds.contains(QStringLiteral("%1").arg(next, 5, 10, QLatin1Char('0'))))
                ++next;
            school.eonid = QStringLiteral("%1").arg(next++, 5, 10, QLatin1Char('0'));
        }
    }
    return table;
}

QStringList checkSchools(const SchoolTable &table, const KoatuuTable &koatuu)
{
    // Adds one line for each school placed in a unit the classifier lacks, and one for each repeat
    // of an EOID or EONID after its first occurrence. An empty list means the table passed.
    QStringList broken;
    QSet<QString> eoids;
    QSet<QString> eonids;
    for (const School &school : table.schools) {
        if (!koatuu.find(school.terPlace))
            broken
                << QStringLiteral("%1 lies in unknown unit %2").arg(school.eonid, school.terPlace);
        if (eoids.contains(school.eoid))
            broken << QStringLiteral("EOID %1 repeats").arg(school.eoid);
        if (eonids.contains(school.eonid))
            broken << QStringLiteral("EONID %1 repeats").arg(school.eonid);
        eoids << school.eoid;
        eonids << school.eonid;
    }
    return broken;
}
