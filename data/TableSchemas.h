#pragma once

#include "platform/MemTable.h"

// Field lists of the data module's tables, in their defined order, with types and sizes.
namespace TableSchemas {

QVector<FieldDef> student();
QVector<FieldDef> process();
QVector<FieldDef> kadoState();
QVector<FieldDef> regions();
QVector<FieldDef> koatuu();
QVector<FieldDef> schools();
QVector<FieldDef> eoTypes();
QVector<FieldDef> docTypes();
QVector<FieldDef> streetTypes();
QVector<FieldDef> regTypes();
QVector<FieldDef> subjects();
QVector<FieldDef> langs(int nameSize); // the language table, its names this long
QVector<FieldDef> subjLangTrans();
QVector<FieldDef> umovi();
QVector<FieldDef> regCenters();
QVector<FieldDef> subjLang();
QVector<FieldDef> other();

} // namespace TableSchemas
