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

// The table filtered as it was, refiltered only when its filter's inputs were changed (a filter
// is a function of its inputs: the same inputs give the same rows), and back on its row.
void returnTo(MemTable &table, bool wasFiltered, bool inputsChanged, const char *field,
              const QVariant &key)
{
    if (!table.isActive())
        return;
    const TableControlsDisabled quiet(table);
    if (inputsChanged || table.isFiltered() != wasFiltered) {
        table.setFiltered(false);
        table.setFiltered(wasFiltered);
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
    , m_unitsFiltered(dm.mdKOATUU.isFiltered())
    , m_schoolsFiltered(dm.mdSchools.isFiltered())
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
    returnTo(m_dm.mdKOATUU, m_unitsFiltered, unitsChanged, "TerID", m_unit);
    returnTo(m_dm.mdSchools, m_schoolsFiltered, schoolsChanged, "EOID", m_school);
}
