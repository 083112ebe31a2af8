#include "pickers/PickerRestore.h"

#include "data/TDM.h"
#include "pickers/BusyScopes.h"

#include <QtGlobal>

#include <exception>
#include <functional>

namespace {

QVariant currentKey(const MemTable &table, const QString &field)
{
    return table.isActive() && !table.isEmpty() ? table.value(field) : QVariant();
}

// The table refiltered when its filter's inputs were changed (a filter is a function of its
// inputs: the same inputs give the same rows), and back on its row. A table nobody had filtered
// before the picker stays filtered for the inputs put back: only the pickers read its visible
// rows, and they filter it anew when they open, while unfiltering would have the next picker
// build its tree over all thirty thousand units first.
template <typename Inputs>
void returnTo(MemTable &table, const Inputs &now, const Inputs &before,
              const std::function<void(const Inputs &)> &refilter, const QString &field,
              const QVariant &key)
{
    if (!table.isActive())
        return;
    const TableControlsDisabled quiet(table);
    if (now != before)
        refilter(before);
    if (!key.isNull() && currentKey(table, field) != key)
        table.locate(field, key);
}

} // namespace

PickerRestore::PickerRestore(TDM &dm)
    : m_dm(dm)
    , m_units(dm.unitFilter())
    , m_schools(dm.schoolFilter())
    , m_unit(currentKey(dm.mdKOATUU, Koatuu::TerID))
    , m_school(currentKey(dm.mdSchools, Schools::EOID))
{}

PickerRestore::~PickerRestore()
{
    if (m_kept)
        return;
    try {
        restore();
    } catch (const std::exception &error) {
        // Already on the way out of a failure or a cancel: the tables stay as the picker left
        // them, which the card does not read.
        qWarning("The picker's tables could not be put back: %s", error.what());
    }
}

void PickerRestore::restore()
{
    returnTo<UnitFilter>(
        m_dm.mdKOATUU, m_dm.unitFilter(), m_units,
        [this](const UnitFilter &filter) { m_dm.setUnitFilter(filter); }, Koatuu::TerID, m_unit);
    returnTo<SchoolFilter>(
        m_dm.mdSchools, m_dm.schoolFilter(), m_schools,
        [this](const SchoolFilter &filter) { m_dm.setSchoolFilter(filter); }, Schools::EOID,
        m_school);
}
