#pragma once

#include "data/TDM.h"

// Opens every table the way the loading screen leaves them: the two large tables, the one
// registration record in edit state, then the small reference tables.
inline void openTablesAsAtStartup(TDM &dm)
{
    dm.mdSchools.open();
    dm.mdKOATUU.open();
    dm.createRegistrationRecord();
    for (MemTable *table : dm.smallReferenceTables())
        table->open();
}
