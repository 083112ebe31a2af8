#include "pickers/PickerRestore.h"

#include "data/TDM.h"
#include "pickers/BusyScopes.h"

#include <QtGlobal>

#include <exception>

namespace {

QVariant currentKey(const MemTable &table, const char *field)
{
    return table.isActive() && !table.isEmpty() ? table.value(QString::fromLatin1(field))
                                                : QVariant();
}

// The table refiltered when its filter's inputs were changed (a filter is a function of its
// inputs: the same inputs give the same rows), and back on its row. A table nobody had filtered
// before the picker stays filtered for the inputs put back: only the pickers read its visible
// rows, and they filter it anew when they open, while unfiltering would have the next picker
// build its tree over all thirty thousand units first.
void returnTo(MemTable &table, bool inputsChanged, const char *field, const QVariant &key)
{
    if (!table.isActive())
        return;
    const TableControlsDisabled quiet(table);
    if (inputsChanged) {
        table.setFiltered(false);
        table.setFiltered(true);
    }
    if (!key.isNull() && currentKey(table, field) != key)
        table.locate(QString::fromLatin1(field), key);
}

} // namespace

PickerRestore::PickerRestore(TDM &dm)
    : m_dm(dm)
    , m_topLevels(dm.KOATUUTopLevels)
    , m_region(dm.KOATUURegion)
    , m_schoolMask(dm.SchoolTerMask)
    , m_unit(currentKey(dm.mdKOATUU, "TerID"))
    , m_school(currentKey(dm.mdSchools, "EOID"))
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
    const bool unitsChanged = m_dm.KOATUUTopLevels != m_topLevels || m_dm.KOATUURegion != m_region;
    const bool schoolsChanged = m_dm.SchoolTerMask != m_schoolMask;
    m_dm.KOATUUTopLevels = m_topLevels;
    m_dm.KOATUURegion = m_region;
    m_dm.SchoolTerMask = m_schoolMask;
    returnTo(m_dm.mdKOATUU, unitsChanged, "TerID", m_unit);
    returnTo(m_dm.mdSchools, schoolsChanged, "EOID", m_school);
}
