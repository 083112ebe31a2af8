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

bool TDM::mdKOATUUFilterRecord(const MemTable &table, int rawRow) const
{
    const int terType = table.rawValue(rawRow, m_filterFields.terType).toInt();
    if (KOATUUTopLevels)
        return unsigned(terType) < 4; // regions, cities, districts, city districts
    return terType != 0 && terType != 8
           && MemTable::textOf(table.rawValue(rawRow, m_filterFields.regId)) == KOATUURegion;
}

bool TDM::mdRegTypesFilterRecord(const MemTable &table, int rawRow) const
{
    return table.rawValue(rawRow, m_filterFields.regTypeIsPrison).toInt() == PrisonEdition;
}

bool TDM::mdSchoolsFilterRecord(const MemTable &table, int rawRow) const
{
    if (table.rawValue(rawRow, m_filterFields.schoolIsPrison).toInt() != PrisonEdition)
        return false;
    // The pattern depends only on the mask, so it is built once per mask, not once per row.
    if (m_schoolPattern.isNull() || m_schoolMask != SchoolTerMask) {
        m_schoolMask = SchoolTerMask;
        m_schoolPattern = QString(SchoolTerMask)
                              .replace(QLatin1Char('%'), QLatin1Char('*'))
                              .replace(QLatin1Char('_'), QLatin1Char('?'));
    }
    return MatchesWildcard(MemTable::textOf(table.rawValue(rawRow, m_filterFields.terPlace)),
                           m_schoolPattern, true);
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
