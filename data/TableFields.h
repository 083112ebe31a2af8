#pragma once

#include <QString>

// The field names of the data module's tables as constants, one namespace per table
// (Student::TerPlace, Schools::TerPlace), made from the same list as the schemas: a misspelt
// or misplaced field does not compile instead of throwing when the line first runs.
#define KADO_FIELD(table, field, type, size)                                                       \
    namespace table {                                                                              \
    inline const QString field = QStringLiteral(#field);                                           \
    }
#define KADO_CALCULATED_FIELD KADO_FIELD
#include "data/TableFields.def"
#undef KADO_FIELD
#undef KADO_CALCULATED_FIELD

// The numbered fields, for code that walks their slots (1..5) and lines (1..7).
namespace SubjLang {
inline QString subj(int slot)
{
    return QStringLiteral("Subj%1").arg(slot);
}
inline QString subjName(int slot)
{
    return QStringLiteral("Subj%1Name").arg(slot);
}
inline QString langName(int slot)
{
    return QStringLiteral("Lang%1Name").arg(slot);
}
} // namespace SubjLang

namespace Other {
inline QString n(int line)
{
    return QStringLiteral("n%1").arg(line);
}
inline QString name(int line)
{
    return QStringLiteral("name%1").arg(line);
}
} // namespace Other
