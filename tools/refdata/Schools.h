#pragma once

#include "tools/refdata/Koatuu.h"
#include "tools/refdata/PlaceWords.h"

#include <QMap>

#include <functional>

// One school of the registry as published.
struct RawSchool {
    QString region;        // "Полтавська", "м.Київ"
    QString territoryType; // Район, ОТГ, Місто, Область
    QString territory; // "Чутівський", "Слобожанська ОТГ (Дніпровський район)", "м. Дніпро"
    QString name;
};

// An establishment as the program's table holds it.
struct School {
    QString eoid;
    QString eonid;
    QString eoName;
    QString terPlace;
    QString terAddress;
    int streetType = 0;
    QString streetName;
    QString houseNum;
    QString postIndex;
    int eoType = 1;
    int isPrison = 0;
};

enum class Precision { Settlement, City, KyivDistrict, District };

struct DroppedSchool {
    RawSchool school;
    QString reason;
};

struct SchoolTable {
    QVector<School> schools; // ordered by TerPlace, then EOName
    QMap<Precision, int> mapped;
    QVector<DroppedSchool> dropped;   // open schools that found no place
    QVector<RawSchool> closed;        // left out: closed or suspended
    QMap<QString, int> openPerRegion; // by the registry's region name, placed or not
};

// Where a school lies: the most precise unit its region, territory and name allow; or, when
// none, why not.
struct Placement {
    Placement() = default;
    Placement(const TerUnit *unit, Precision precision)
        : unit(unit)
        , precision(precision)
    {}
    static Placement none(const QString &reason, const QVector<const TerUnit *> &candidates = {})
    {
        Placement placement;
        placement.reason = reason;
        placement.candidates = candidates;
        return placement;
    }

    const TerUnit *unit = nullptr;
    Precision precision = Precision::District;
    QString reason;
    QVector<const TerUnit *> candidates; // when none: the places the name fits equally well
};

// The one unit of the most important kind that fits (a city before a town before a village),
// or none when two of that kind fit.
const TerUnit *mostImportant(const QVector<const TerUnit *> &scope,
                             const std::function<bool(const TerUnit &)> &fits);

class SchoolMapper {
public:
    explicit SchoolMapper(const KoatuuTable &koatuu);

    Placement place(const RawSchool &school) const;
    // The school read within an area other evidence has settled on: the settlement its name
    // gives there, else the area itself.
    Placement placeInArea(const TerUnit *area, const RawSchool &school) const;
    // The district or city of regional significance a unit lies in, or the unit itself.
    const TerUnit *areaOf(const TerUnit *unit) const;

private:
    // The reading the tables have always been built with: territory first, then the name.
    Placement placeByTerritory(const QString &regionId, const RawSchool &school) const;
    // What the registry says beyond that, for the schools it leaves without a place: the
    // settlement in the school's name, the community's name by its stem, the district named
    // beside the community.
    Placement placeByEvidence(const QString &regionId, const RawSchool &school) const;
    // The one settlement of `scope` the name gives, the common district of several, or the only
    // one of `areas`.
    Placement placeWithin(const QVector<const TerUnit *> &scope,
                          const QVector<const TerUnit *> &areas, const QString &schoolName) const;
    QVector<const TerUnit *> districtsBeside(const QString &regionId,
                                             const QString &territory) const;
    // The districts whose councils the school's name gives as its owner.
    QVector<const TerUnit *> districtsOwning(const QString &regionId,
                                             const QString &schoolName) const;
    const TerUnit *centreByStem(const CommunityName &community,
                                const QVector<const TerUnit *> &scope) const;
    // Every unit among `candidates` that the first place-naming word of the name fits.
    QVector<const TerUnit *> settlementsNamed(const QString &schoolName,
                                              const QVector<const TerUnit *> &candidates) const;
    QVector<const TerUnit *> unitsWithin(const QVector<const TerUnit *> &areas) const;
    QString regionIdOf(const QString &regionName) const;
    const TerUnit *district(const QString &regionId, const QString &territory) const;
    const TerUnit *city(const QString &regionId, const QString &territory) const;
    const TerUnit *kyivDistrict(const QString &territory) const;
    const TerUnit *communityCentre(const QString &regionId, const QString &territory) const;
    // The one unit among `candidates` that the school's name names, or none.
    const TerUnit *namedSettlement(const QString &schoolName,
                                   const QVector<const TerUnit *> &candidates) const;
    QVector<const TerUnit *> childrenOf(const QString &terId) const;

    const KoatuuTable &m_koatuu;
    QHash<QString, QVector<const TerUnit *>> m_children;
    QHash<QString, QVector<const TerUnit *>> m_regionUnits;
    QVector<QPair<QString, QString>> m_regionKeys; // region name key, RegID
    QHash<const TerUnit *, QStringList> m_stems;   // of every settlement, see stemsOfPlace
};

// Maps, names and numbers the registry, and adds the establishments we supply ourselves.
SchoolTable buildSchools(const KoatuuTable &koatuu, const QVector<RawSchool> &raw,
                         const QVector<School> &ownRows);

QStringList checkSchools(const SchoolTable &table, const KoatuuTable &koatuu);
