/*
 * Collects the candidate areas of each school under its community's key, then settles one area for
 * a community: first by a majority of schools placed in a single area, else by the one area every
 * school's set contains.
 */
#include "tools/refdata/Communities.h"

namespace {

// Only a community is small enough: the schools of a district or a region lie far apart.
QString communityKey(const RawSchool &school)
{
    // Schools outside an ОТГ get an empty key, which add never stores, so agreedArea finds nothing
    // for them.
    if (school.territoryType.trimmed() != QStringLiteral("ОТГ"))
        return {};
    return school.region.simplified() + u'|' + school.territory.simplified();
}

const TerUnit *mostAgreed(const QVector<QSet<const TerUnit *>> &schools)
{
    QHash<const TerUnit *, int> placedIn;
    int placed = 0;
    const TerUnit *most = nullptr;
    for (const QSet<const TerUnit *> &areas : schools) {
        if (areas.size() != 1)
            continue;
        ++placed;
        const TerUnit *area = *areas.cbegin();
        // The value for nullptr is 0 at first, so the first placed school sets most; on a tie the
        // earlier leader stays.
        if (++placedIn[area] > placedIn.value(most))
            most = area;
    }
    const int agreeing = placedIn.value(most);
    // With 5 placed and 3 in one area, 9 >= 10 fails and nothing is agreed; 4 of 6 passes (12 >=
    // 12).
    return agreeing >= 2 && 3 * agreeing >= 2 * placed ? most : nullptr;
}

const TerUnit *onlyShared(const QVector<QSet<const TerUnit *>> &schools)
{
    if (schools.size() < 2)
        return nullptr;
    QSet<const TerUnit *> shared = schools.first();
    for (const QSet<const TerUnit *> &areas : schools)
        shared &= areas;
    // An empty intersection, or one of several areas, settles nothing.
    return shared.size() == 1 ? *shared.cbegin() : nullptr;
}

} // namespace

void CommunityAreas::add(const RawSchool &school, const QSet<const TerUnit *> &areas)
{
    const QString key = communityKey(school);
    if (!key.isEmpty() && !areas.isEmpty())
        m_schools[key] << areas;
}

const TerUnit *CommunityAreas::agreedArea(const RawSchool &school) const
{
    const QVector<QSet<const TerUnit *>> schools = m_schools.value(communityKey(school));
    if (const TerUnit *area = mostAgreed(schools))
        return area;
    return onlyShared(schools);
}
