#pragma once

#include "tools/refdata/Schools.h"

// Where the schools of one community were placed. A community is small, and when most of its
// schools lie in one district, the rest lie there too: that district settles a name that fits
// villages in several districts of the region.
class CommunityAreas {
public:
    void add(const RawSchool &school, const TerUnit *area);
    // The area at least two of the community's placed schools, and two in three of them, lie
    // in; none when they do not agree.
    const TerUnit *agreedArea(const RawSchool &school) const;

private:
    QHash<QString, QHash<const TerUnit *, int>> m_areas; // by region and territory
};
