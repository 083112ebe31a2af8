#pragma once

#include "tests/support/LoadedDataModule.h"

#include <QVariantMap>

// A data module loaded as at start-up whose registration record holds the given fields.
inline void fillRecord(TDM &dm, const QVariantMap &fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        dm.mdStudent.setValue(it.key(), it.value());
}
