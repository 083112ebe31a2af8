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

void refilterAndReturnTo(MemTable &table, const char *field, const QVariant &key)
{
    if (!table.isActive())
        return;
    const TableControlsDisabled quiet(table);
    table.setFiltered(false);
    table.setFiltered(true);
    if (!key.isNull())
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
{
}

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
    m_dm.KOATUUTopLevels = m_topLevels;
    m_dm.KOATUURegion = m_region;
    m_dm.SchoolTerMask = m_schoolMask;
    refilterAndReturnTo(m_dm.mdKOATUU, "TerID", m_unit);
    refilterAndReturnTo(m_dm.mdSchools, "EOID", m_school);
}
