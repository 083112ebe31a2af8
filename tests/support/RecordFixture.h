#pragma once

#include "data/TDM.h"

#include <QVariantMap>

// Writes the given fields into the registration record of a loaded data module.
inline void fillRecord(TDM &dm, const QVariantMap &fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        dm.mdStudent.setValue(it.key(), it.value());
}
