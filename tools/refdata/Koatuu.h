#pragma once

#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVector>

// One row of the classifier as published.
struct RawUnit {
    QString code;     // as published: leading zeros may be missing
    QString category; // М, Т, С, Щ, Р or empty
    QString name;     // upper case
};

struct Region {
    QString regId;
    QString regName;
    int rcid = 0;
};

// A territorial unit as the program's table holds it.
struct TerUnit {
    QString terId;
    QString parentId;
    QString terName;
    int terType = 0;
    QString terAddress;
    QString regId;
    int rcid = 0;
    QString terMask;
    QString bareName; // the proper-case name without its kind
    QString matchKey; // the bare name as establishments are matched with it

    bool isSettlement() const { return terType == 1 || terType >= 4; }
};

struct KoatuuTable {
    QVector<TerUnit> units; // in ascending TerID order
    QHash<QString, int> indexOf;
    QStringList notes; // what the import mended or left out, for the report

    const TerUnit *find(const QString &terId) const
    {
        const auto it = indexOf.constFind(terId);
        return it == indexOf.cend() ? nullptr : &units[*it];
    }
};

KoatuuTable importKoatuu(const QVector<RawUnit> &raw, const QVector<Region> &regions);

// The invariants every build of the table must keep; each broken one is a line of the result.
QStringList checkKoatuu(const KoatuuTable &table);

// The cities that have city districts under them, in code order.
QStringList citiesWithDistricts(const KoatuuTable &table);
