#pragma once

#include "data/FilterInputs.h"

#include <QString>
#include <QVariant>

class TDM;

// What a picker changes in the shared data module for its own display: the territory and
// establishment filters and the rows the two tables stand on. Unless the candidate chose, all of
// it is put back when the scope ends (a cancel, or a failure on the way), so that the step, its
// lists and everything printed stay as they were before the picker opened.
class PickerRestore final {
    Q_DISABLE_COPY_MOVE(PickerRestore)

public:
    explicit PickerRestore(TDM &dm);
    ~PickerRestore();

    // The candidate chose: what the picker left stands.
    void keep() { m_kept = true; }

private:
    void restore();

    TDM &m_dm;
    const UnitFilter m_units;
    const SchoolFilter m_schools;
    QVariant m_unit;
    QVariant m_school;
    bool m_kept = false;
};
