/*
 * Builds the territorial-unit table from raw classifier rows and a region list, and checks it
 * afterwards. importKoatuu works in three passes. First it pads codes and mends categories into a
 * code-keyed hash. Then it chooses which rows become units and of which type, from 0 for a region
 * to 6 for a rural settlement. Last it gives each unit its names, parent and mask in ascending
 * code order, then fills addresses from the parents. The ten digits of a code carry the hierarchy:
 * two for the region, three more for the second level, the rest below.
 */
#include "tools/refdata/Koatuu.h"

#include "tools/refdata/NameCase.h"

#include <QSet>

#include <algorithm>

namespace {

// Leading zeros lost in publication come back: " 110100000" is trimmed and padded to "0110100000".
// A code of ten or more characters is only trimmed, not cut.
QString padded(const QString &code)
{
    return code.trimmed().rightJustified(10, QLatin1Char('0'));
}

// True when all eight digits after the region are zero, as in "0100000000"; it expects a padded
// code.
bool isRegionCode(const QString &code)
{
    return code.mid(2) == QLatin1String("00000000");
}

// The second level: a city of regional significance, a district, or a district of Kyiv or
// Sevastopol (XXYYY00000).
bool isLevelTwo(const QString &code)
{
    return !isRegionCode(code) && code.mid(5) == QLatin1String("00000");
}

// The second-level code above a code: "0110136300" gives "0110100000", and a second-level code
// gives itself.
QString levelTwoOf(const QString &code)
{
    return code.left(5) + QLatin1String("00000");
}

// Only category letters map to types here; regions (0) and districts (2) are never derived from a
// category, and an empty or unknown category gives -1, so the caller treats the row as
// uncategorised.
int typeOfCategory(const QString &category)
{
    static const QHash<QString, int> types{{QStringLiteral("М"), 1},
                                           {QStringLiteral("Р"), 3},
                                           {QStringLiteral("Т"), 4},
                                           {QStringLiteral("С"), 5},
                                           {QStringLiteral("Щ"), 6}};
    return types.value(category, -1);
}

// With type 1, "Сімферополь" gives "м.Сімферополь" with no space, while type 4 puts a space after
// "смт". Type 0 and unknown types keep the bare name.
QString nameOfKind(int type, const QString &bare)
{
    switch (type) {
    case 1:
        return QStringLiteral("м.") + bare;
    case 2:
        return bare + QStringLiteral(" район");
    case 3:
        return bare + QStringLiteral(" район міста");
    case 4:
        return QStringLiteral("смт ") + bare;
    case 5:
        return QStringLiteral("с.") + bare;
    case 6:
        return QStringLiteral("с-ще ") + bare;
    default:
        return bare;
    }
}

// Turns the digits below the unit into underscores. A second-level city "0110100000" gives
// "01101_____" and a city district "0110136300" gives "01101363__". Regions 80 and 85 keep their
// two digits plus eight underscores, while other regions and types 4 to 6 keep their full code.
QString maskOf(const TerUnit &unit)
{
    const QString &code = unit.terId;
    switch (unit.terType) {
    case 0:
        return (unit.regId == QLatin1String("80") || unit.regId == QLatin1String("85"))
                   ? unit.regId + QStringLiteral("________")
                   : code;
    case 1:
        return isLevelTwo(code) ? code.left(5) + QStringLiteral("_____") : code;
    case 2:
        return code.left(5) + QStringLiteral("_____");
    case 3:
        return isLevelTwo(code) ? code.left(5) + QStringLiteral("_____")
                                : code.left(8) + QStringLiteral("__");
    default:
        return code;
    }
}

} // namespace

KoatuuTable importKoatuu(const QVector<RawUnit> &raw, const QVector<Region> &regions)
{
    KoatuuTable table;
    QHash<QString, Region> regionById;
    for (const Region &region : regions)
        regionById.insert(region.regId, region);

    // Keyed by the padded code, so of two rows with the same code the later one is kept.
    QHash<QString, RawUnit> byCode;
    QSet<QString> hasCityDistricts; // level-two codes with city districts under them
    for (RawUnit unit : raw) {
        unit.code = padded(unit.code);
        if (unit.category == QLatin1String("C")) { // a Latin letter where the Cyrillic one belongs
            table.notes << QStringLiteral("category of %1 mended from Latin C").arg(unit.code);
            unit.category = QStringLiteral("С");
        }
        // A city-district row below level two marks its second-level code, so an uncategorised
        // second-level row above it can later become a city.
        if (unit.category == QStringLiteral("Р") && !isLevelTwo(unit.code))
            hasCityDistricts.insert(levelTwoOf(unit.code));
        byCode.insert(unit.code, unit);
    }

    // Which rows become units, and of which type.
    QMap<QString, QPair<int, QString>> chosen; // code -> type, bare name
    // The hash is walked in no fixed order; chosen is a map, so the units still come out sorted by
    // code.
    for (const RawUnit &unit : std::as_const(byCode)) {
        const QString &code = unit.code;
        const QString regionId = code.left(2);
        // A region takes its name from the region table, not from the classifier; a region missing
        // there yields only a note.
        if (isRegionCode(code)) {
            if (regionById.contains(regionId))
                chosen.insert(code, {0, regionById[regionId].regName});
            else
                table.notes << QStringLiteral("region %1 not in the region table").arg(code);
            continue;
        }
        const int type = typeOfCategory(unit.category);
        if (type > 0) {
            chosen.insert(code, {type, properCase(unit.name.section(QLatin1Char('/'), 0, 0))});
            continue;
        }
        if (!isLevelTwo(code))
            continue; // a council or grouping row
        // An uncategorised second-level row is a district when its name holds "РАЙОН" but does not
        // start with "РАЙОНИ": "БАХЧИСАРАЙСЬКИЙ РАЙОН" becomes type 2 "Бахчисарайський". Otherwise
        // the row is kept as a city only if a city district lies under it.
        const QString head = unit.name.section(QLatin1Char('/'), 0, 0).trimmed();
        if (head.contains(QStringLiteral("РАЙОН")) && !head.startsWith(QStringLiteral("РАЙОНИ"))) {
            QString bare = head;
            bare.remove(QStringLiteral(" РАЙОН"));
            chosen.insert(code, {2, properCase(bare.trimmed())});
        } else if (hasCityDistricts.contains(code)) {
            chosen.insert(code, {1, properCase(head)});
        }
    }

    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        const QString &code = it.key();
        TerUnit unit;
        unit.terId = code;
        unit.terType = it.value().first;
        unit.bareName = it.value().second;
        unit.regId = code.left(2);
        unit.rcid = regionById.value(unit.regId).rcid;
        unit.terName = nameOfKind(unit.terType, unit.bareName);
        unit.matchKey = comparable(unit.bareName);
        // A village under the council of an urban-type settlement names that settlement.
        if (unit.terType == 5 || unit.terType == 6) {
            // The council code zeroes the last two digits: "0110165601" looks up "0110165600". If
            // that row has category Т, the name becomes, for example, "с-ще Бітумне (смт
            // Гресівське)". A unit whose own code ends in 00 is skipped by the council != code
            // test.
            const QString council = code.left(8) + QStringLiteral("00");
            const auto councilRow = byCode.constFind(council);
            if (council != code && councilRow != byCode.cend()
                && councilRow->category == QStringLiteral("Т"))
                unit.terName += QStringLiteral(" (смт %1)").arg(properCase(councilRow->name));
        }
        // A region is its own parent. A second-level unit, or a lower one whose second-level row
        // was not chosen, hangs from its region. All other units hang from their second-level
        // code.
        const QString region = unit.regId + QStringLiteral("00000000");
        if (unit.terType == 0)
            unit.parentId = code;
        else if (isLevelTwo(code) || !chosen.contains(levelTwoOf(code)))
            unit.parentId = region;
        else
            unit.parentId = levelTwoOf(code);
        unit.terMask = maskOf(unit);
        table.indexOf.insert(code, table.units.size());
        table.units.append(unit);
    }

    // Addresses follow the parents, which sort before their children.
    for (TerUnit &unit : table.units) {
        // Each address is the unit's name followed by its parent's address, built earlier, as in
        // "Залізничний район міста, м.Сімферополь, " and then the region name. A parent not in the
        // table leaves just the unit's own name.
        if (unit.parentId == unit.terId) {
            unit.terAddress = unit.terName;
            continue;
        }
        const TerUnit *parent = table.find(unit.parentId);
        unit.terAddress =
            parent ? unit.terName + QStringLiteral(", ") + parent->terAddress : unit.terName;
    }
    return table;
}

// Collects each type-1 parent of a type-3 unit once; sorting the fixed-width codes gives code
// order.
QStringList citiesWithDistricts(const KoatuuTable &table)
{
    QStringList cities;
    for (const TerUnit &unit : table.units) {
        const TerUnit *parent = table.find(unit.parentId);
        if (unit.terType == 3 && parent && parent->terType == 1 && !cities.contains(parent->terId))
            cities << parent->terId;
    }
    cities.sort();
    return cities;
}

QStringList checkKoatuu(const KoatuuTable &table)
{
    QStringList broken;
    int regions = 0;
    for (const TerUnit &unit : table.units) {
        if (unit.terType == 0) {
            ++regions;
            if (unit.parentId != unit.terId)
                broken << QStringLiteral("region %1 is not its own parent").arg(unit.terId);
        } else if (!table.find(unit.parentId)) {
            broken << QStringLiteral("%1 has a missing parent %2").arg(unit.terId, unit.parentId);
        }
        if (unit.regId != unit.terId.left(2))
            broken << QStringLiteral("%1 has region %2").arg(unit.terId, unit.regId);
    }
    // indexOf holds one entry per distinct code, so a smaller count means some code was appended
    // twice.
    if (table.indexOf.size() != table.units.size())
        broken << QStringLiteral("codes are not unique");
    if (regions != 27)
        broken << QStringLiteral("%1 regions instead of 27").arg(regions);

    struct Telling {
        const char *id, *parent;
        int type;
        const char *mask;
    };
    // Fixed rows whose parent, type and mask must match exactly; a missing row also counts as
    // differing.
    const Telling telling[] = {{"0100000000", "0100000000", 0, "0100000000"},
                               {"0110100000", "0100000000", 1, "01101_____"},
                               {"0110136300", "0110100000", 3, "01101363__"},
                               {"0110390901", "0110300000", 5, "0110390901"},
                               {"8000000000", "8000000000", 0, "80________"}};
    for (const Telling &t : telling) {
        const TerUnit *unit = table.find(QString::fromLatin1(t.id));
        if (!unit || unit->parentId != QLatin1String(t.parent) || unit->terType != t.type
            || unit->terMask != QLatin1String(t.mask))
            broken << QStringLiteral("telling row %1 differs").arg(QLatin1String(t.id));
    }
    return broken;
}
