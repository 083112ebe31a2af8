#pragma once

#include "tools/refdata/Schools.h"

#include <QSet>

// Where the schools of one community lie. A community is small: when most of its placed schools
// lie in one district, or one district alone holds a place for every one of its schools, the
// rest lie there too, and that district settles a name that fits villages in several districts
// of the region.
class CommunityAreas {
public:
    void add(const RawSchool &school, const QSet<const TerUnit *> &areas);
    // The area at least two of the community's placed schools, and two in three of them, lie
    // in; else the one area that has a place for each of at least two of its schools; none
    // when neither is so.
    const TerUnit *agreedArea(const RawSchool &school) const;

private:
    // By region and territory: the areas each school may lie in, one when it was placed.
    QHash<QString, QVector<QSet<const TerUnit *>>> m_schools;
};
