/*
 * Binds the filter and calculated-field callbacks of mdKOATUU, mdRegTypes and mdSchools to TDM
 * methods. The needed field positions are resolved once into m_filterFields, and per-row callbacks
 * read raw values by position. setUnitFilter and setSchoolFilter store new criteria and then
 * refilter. The school mask is compiled into m_schoolPattern whenever it changes. installFilters
 * must run before any filtering, because the callbacks read those members.
 */
#include "data/MatchesWildcard.h"
#include "data/TDM.h"
#include "platform/TableControlsDisabled.h"

namespace {

// Refilters with the table's notifications held back until the rows are rebuilt.
void refilterQuietly(MemTable &table)
{
    const TableControlsDisabled quiet(table);
    table.setFiltered(true);
}

WildcardMatcher schoolPattern(const SchoolFilter &filter)
{
    return WildcardMatcher(QString(filter.terMask)
                               .replace(QLatin1Char('%'), QLatin1Char('*'))
                               .replace(QLatin1Char('_'), QLatin1Char('?')),
                           true);
}

} // namespace

void TDM::installFilters()
{
    m_filterFields = {
        mdKOATUU.requireField(Koatuu::TerType),      mdKOATUU.requireField(Koatuu::RegID),
        mdRegTypes.requireField(RegTypes::IsPrison), mdSchools.requireField(Schools::IsPrison),
        mdSchools.requireField(Schools::TerPlace),   mdSchools.requireField(Schools::EOName),
        mdSchools.requireField(Schools::TerAddress)};
    mdKOATUU.setOnFilterRecord(
        [this](const MemTable &table, int row) { return mdKOATUUFilterRecord(table, row); });
    mdRegTypes.setOnFilterRecord(
        [this](const MemTable &table, int row) { return mdRegTypesFilterRecord(table, row); });
    // Built before the callback is installed, so the first filtering already uses the current
    // school filter.
    m_schoolPattern = schoolPattern(m_schoolFilter);
    mdSchools.setOnFilterRecord(
        [this](const MemTable &table, int row) { return mdSchoolsFilterRecord(table, row); });
    mdSchools.setOnCalcFields([this](const MemTable &table, int row, int field) {
        return mdSchoolsCalcFields(table, row, field);
    });
}

void TDM::setUnitFilter(const UnitFilter &filter)
{
    m_unitFilter = filter;
    refilterQuietly(mdKOATUU);
}

void TDM::setSchoolFilter(const SchoolFilter &filter)
{
    m_schoolFilter = filter;
    m_schoolPattern = schoolPattern(filter);
    refilterQuietly(mdSchools);
}

void TDM::ApplyEditionFilters()
{
    // Reapplies only the filters that compare rows with PrisonEdition; mdKOATUU is left as it is.
    for (MemTable *table : {&mdRegTypes, &mdSchools})
        table->setFiltered(true);
}

bool TDM::mdKOATUUFilterRecord(const MemTable &table, int rawRow) const
{
    const int terType = MemTable::intOf(table.rawValue(rawRow, m_filterFields.terType));
    if (m_unitFilter.topLevels)
        return unsigned(terType) < 4; // regions, cities, districts, city districts
    // With one region selected, types 0 and 8 are excluded and RegID must equal the region text
    // exactly, for example "32".
    return terType != 0 && terType != 8
           && MemTable::textOf(table.rawValue(rawRow, m_filterFields.regId)) == m_unitFilter.region;
}

bool TDM::mdRegTypesFilterRecord(const MemTable &table, int rawRow) const
{
    return MemTable::intOf(table.rawValue(rawRow, m_filterFields.regTypeIsPrison)) == PrisonEdition;
}

bool TDM::mdSchoolsFilterRecord(const MemTable &table, int rawRow) const
{
    // Rows of another edition are dropped before the costlier wildcard match.
    if (MemTable::intOf(table.rawValue(rawRow, m_filterFields.schoolIsPrison)) != PrisonEdition)
        return false;
    return m_schoolPattern.matches(
        MemTable::textOf(table.rawValue(rawRow, m_filterFields.terPlace)));
}

QVariant TDM::mdSchoolsCalcFields(const MemTable &table, int rawRow, int) const
{
    const QVariant name = table.rawValue(rawRow, m_filterFields.eoName);
    const QVariant address = table.rawValue(rawRow, m_filterFields.terAddress);
    // A null name or address gives a null calculated value instead of a half-filled text.
    if (name.isNull() || address.isNull())
        return {};
    const bool prison = table.rawValue(rawRow, m_filterFields.schoolIsPrison).toInt() != 0;
    // '\r' puts the location on its own line; the label differs for penal institutions.
    return name.toString() + QLatin1Char('\r')
           + (prison ? QStringLiteral("Розташування установи: ")
                     : QStringLiteral("Розташування закладу: "))
           + address.toString();
}
