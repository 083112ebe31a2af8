#pragma once

#include <QString>

// Which territorial units mdKOATUU shows: the country's top levels (regions, cities of special
// status, districts and city districts), or every unit of one region. The region is also where
// the territory picker opens next.
struct UnitFilter {
    bool topLevels = true;
    QString region = QStringLiteral("00");

    bool operator==(const UnitFilter &other) const
    {
        return topLevels == other.topLevels && region == other.region;
    }
    bool operator!=(const UnitFilter &other) const { return !(*this == other); }
};

// Which establishments mdSchools shows: those placed in the units the classifier's mask covers
// ('_' stands for any digit, '%' for any run of them).
struct SchoolFilter {
    QString terMask = QStringLiteral("0000000000");

    bool operator==(const SchoolFilter &other) const { return terMask == other.terMask; }
    bool operator!=(const SchoolFilter &other) const { return !(*this == other); }
};
