#pragma once

#include <QString>

// The registry's name of a school on one line, without the spreadsheet's line-break marks.
QString cleanName(const QString &name);

// The name as its writer meant it, for reading the place out of it: words run together set
// apart ("ШироківськаЗОШ", "школаСлов'янської"), a quote typed for an apostrophe read as one
// ("Слов"янської").
QString nameAsMeant(const QString &name);

// The establishment type (EOType) a school's name tells.
int eoTypeOfName(const QString &name);

// Whether the registry marks the school as closed or suspended ("(закритий з 01.09.2018 року)",
// "(призупинено)"): no candidate can have finished it this year.
bool isClosed(const QString &name);
