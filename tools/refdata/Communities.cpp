#include "tools/refdata/Communities.h"

namespace {

// Only a community is small enough: the schools of a district or a region lie far apart.
QString communityKey(const RawSchool &school)
{
    if (school.territoryType.trimmed() != QStringLiteral("ОТГ"))
        return {};
    return school.region.simplified() + u'|' + school.territory.simplified();
}

} // namespace

void CommunityAreas::add(const RawSchool &school, const TerUnit *area)
{
    const QString key = communityKey(school);
    if (!key.isEmpty())
        ++m_areas[key][area];
}

const TerUnit *CommunityAreas::agreedArea(const RawSchool &school) const
{
    const QHash<const TerUnit *, int> areas = m_areas.value(communityKey(school));
    int placed = 0;
    const TerUnit *most = nullptr;
    for (auto it = areas.cbegin(); it != areas.cend(); ++it) {
        placed += it.value();
        if (!most || it.value() > areas.value(most))
            most = it.key();
    }
    const int agreeing = most ? areas.value(most) : 0;
    return agreeing >= 2 && 3 * agreeing >= 2 * placed ? most : nullptr;
}
