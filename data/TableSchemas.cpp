/*
 * Builds every table's field list from the single list in TableFields.def, which TableFields.h
 * also expands into the field-name constants. kFields holds every field of every table in the
 * order of that file. fieldsOf picks one table's entries and keeps their order. Each function in
 * TableSchemas asks fieldsOf for one table, and langs also resizes the LangName field.
 */
#include "data/TableSchemas.h"

#include "data/TableFields.h"

namespace {

// calculated is true only for KADO_CALCULATED_FIELD entries.
struct Field {
    const char *table;
    const char *name;
    FieldType type;
    int size;
    bool calculated;
};

// The table tag is the macro's first argument made into a string, so a name given to fieldsOf must
// match TableFields.def exactly; a misspelt one yields an empty list.
constexpr Field kFields[] = {
#define KADO_FIELD(table, field, type, size) {#table, #field, FieldType::type, size, false},
#define KADO_CALCULATED_FIELD(table, field, type, size)                                            \
    {#table, #field, FieldType::type, size, true},
#include "data/TableFields.def"
#undef KADO_FIELD
#undef KADO_CALCULATED_FIELD
};

// Scans all fields of all tables on every call.
QVector<FieldDef> fieldsOf(const char *table)
{
    QVector<FieldDef> fields;
    for (const Field &field : kFields)
        if (qstrcmp(field.table, table) == 0)
            fields.append(
                {QString::fromLatin1(field.name), field.type, field.size, field.calculated});
    return fields;
}

} // namespace

namespace TableSchemas {

QVector<FieldDef> student()
{
    return fieldsOf("Student");
}
QVector<FieldDef> process()
{
    return fieldsOf("Process");
}
QVector<FieldDef> kadoState()
{
    return fieldsOf("KadoState");
}
QVector<FieldDef> regions()
{
    return fieldsOf("Regions");
}
QVector<FieldDef> koatuu()
{
    return fieldsOf("Koatuu");
}
QVector<FieldDef> schools()
{
    return fieldsOf("Schools");
}
QVector<FieldDef> eoTypes()
{
    return fieldsOf("EoTypes");
}
QVector<FieldDef> docTypes()
{
    return fieldsOf("DocTypes");
}
QVector<FieldDef> streetTypes()
{
    return fieldsOf("StreetTypes");
}
QVector<FieldDef> regTypes()
{
    return fieldsOf("RegTypes");
}
QVector<FieldDef> subjects()
{
    return fieldsOf("Subjects");
}
QVector<FieldDef> subjLangTrans()
{
    return fieldsOf("SubjLangTrans");
}
QVector<FieldDef> umovi()
{
    return fieldsOf("Umovi");
}
QVector<FieldDef> regCenters()
{
    return fieldsOf("RegCenters");
}
QVector<FieldDef> subjLang()
{
    return fieldsOf("SubjLang");
}
QVector<FieldDef> other()
{
    return fieldsOf("Other");
}

// Only the size changes: langs(50) returns Langs' fields with LangName 50 long; without that field
// the list is unchanged.
QVector<FieldDef> langs(int nameSize)
{
    QVector<FieldDef> fields = fieldsOf("Langs");
    for (FieldDef &field : fields)
        if (field.name == Langs::LangName)
            field.size = nameSize;
    return fields;
}

} // namespace TableSchemas
