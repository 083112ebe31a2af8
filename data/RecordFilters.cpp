#include "data/MatchesWildcard.h"
#include "data/TDM.h"

void TDM::installFilters()
{
    m_filterFields = {mdKOATUU.requireField(QStringLiteral("TerType")),
                      mdKOATUU.requireField(QStringLiteral("RegID")),
                      mdRegTypes.requireField(QStringLiteral("IsPrison")),
                      mdSchools.requireField(QStringLiteral("IsPrison")),
                      mdSchools.requireField(QStringLiteral("TerPlace")),
                      mdSchools.requireField(QStringLiteral("EOName")),
                      mdSchools.requireField(QStringLiteral("TerAddress"))};
    mdKOATUU.setOnFilterRecord(
        [this](const MemTable &table, int row) { return mdKOATUUFilterRecord(table, row); });
    mdRegTypes.setOnFilterRecord(
        [this](const MemTable &table, int row) { return mdRegTypesFilterRecord(table, row); });
    mdSchools.setOnFilterRecord(
        [this](const MemTable &table, int row) { return mdSchoolsFilterRecord(table, row); });
    mdSchools.setOnCalcFields([this](const MemTable &table, int row, int field) {
        return mdSchoolsCalcFields(table, row, field);
    });
}

void TDM::ApplyEditionFilters()
{
    for (MemTable *table : {&mdRegTypes, &mdSchools})
        table->setFiltered(true);
}

bool TDM::mdKOATUUFilterRecord(const MemTable &table, int rawRow) const
{
    const int terType = MemTable::intOf(table.rawValue(rawRow, m_filterFields.terType));
    if (KOATUUTopLevels)
        return unsigned(terType) < 4; // regions, cities, districts, city districts
    return terType != 0 && terType != 8
           && MemTable::textOf(table.rawValue(rawRow, m_filterFields.regId)) == KOATUURegion;
}

bool TDM::mdRegTypesFilterRecord(const MemTable &table, int rawRow) const
{
    return MemTable::intOf(table.rawValue(rawRow, m_filterFields.regTypeIsPrison)) == PrisonEdition;
}

bool TDM::mdSchoolsFilterRecord(const MemTable &table, int rawRow) const
{
    if (MemTable::intOf(table.rawValue(rawRow, m_filterFields.schoolIsPrison)) != PrisonEdition)
        return false;
    // The pattern depends only on the mask, so it is prepared once per mask, not once per row.
    if (m_schoolMask.isNull() || m_schoolMask != SchoolTerMask) {
        m_schoolMask = SchoolTerMask;
        m_schoolPattern = WildcardMatcher(QString(SchoolTerMask)
                                              .replace(QLatin1Char('%'), QLatin1Char('*'))
                                              .replace(QLatin1Char('_'), QLatin1Char('?')),
                                          true);
    }
    return m_schoolPattern.matches(
        MemTable::textOf(table.rawValue(rawRow, m_filterFields.terPlace)));
}

QVariant TDM::mdSchoolsCalcFields(const MemTable &table, int rawRow, int) const
{
    const QVariant name = table.rawValue(rawRow, m_filterFields.eoName);
    const QVariant address = table.rawValue(rawRow, m_filterFields.terAddress);
    if (name.isNull() || address.isNull())
        return {};
    const bool prison = table.rawValue(rawRow, m_filterFields.schoolIsPrison).toInt() != 0;
    return name.toString() + QLatin1Char('\r')
           + (prison ? QStringLiteral("Розташування установи: ")
                     : QStringLiteral("Розташування закладу: "))
           + address.toString();
}
