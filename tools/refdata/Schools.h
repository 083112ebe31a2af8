#pragma once

#include "tools/refdata/Koatuu.h"

#include <QMap>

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

struct SchoolTable {
    QVector<School> schools; // ordered by TerPlace, then EOName
    QMap<Precision, int> mapped;
    QStringList dropped; // "region | territory | name" of every school that found no place
};

// Where a school lies: the most precise unit its region, territory and name allow.
struct Placement {
    const TerUnit *unit = nullptr;
    Precision precision = Precision::District;
};

class SchoolMapper {
public:
    explicit SchoolMapper(const KoatuuTable &koatuu);

    Placement place(const RawSchool &school) const;

private:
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
    QVector<QPair<QString, QString>> m_regionKeys;     // region name key, RegID
    mutable QHash<QString, const TerUnit *> m_centres; // community centres found so far
};

int eoTypeOfName(const QString &name);
QString cleanName(const QString &name);

// Maps, names and numbers the registry, and adds the establishments we supply ourselves.
SchoolTable buildSchools(const KoatuuTable &koatuu, const QVector<RawSchool> &raw,
                         const QVector<School> &ownRows);

QStringList checkSchools(const SchoolTable &table, const KoatuuTable &koatuu);
