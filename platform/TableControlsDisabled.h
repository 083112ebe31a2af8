#pragma once

#include "platform/MemTable.h"

// A table's views told nothing for the scope; they rebuild once at its end, also when the scope
// is left by an exception.
class TableControlsDisabled final {
    Q_DISABLE_COPY_MOVE(TableControlsDisabled)

public:
    explicit TableControlsDisabled(MemTable &table)
        : m_table(table)
    {
        m_table.disableControls();
    }
    ~TableControlsDisabled() { m_table.enableControls(); }

private:
    MemTable &m_table;
};
