#pragma once

#include "platform/MemTable.h"

#include <QByteArray>

#include <functional>

// Reads the tab-separated form in which the program carries table content: UTF-8, a header row
// naming the fields, then one row per line. Inside a cell "\N" alone is null and the escapes
// \t \n \r \\ stand for tab, line feed, carriage return and backslash. Columns the table does not
// have are ignored; fields the file does not have stay null. A Blob cell names a file whose bytes
// are the value, fetched through readBlob.
namespace TsvTable {

using BlobReader = std::function<QByteArray(const QString &name)>;

QVector<MemTable::Row> parse(const QByteArray &bytes, const QVector<FieldDef> &fields,
                             const BlobReader &readBlob = {});

// Inverse of the cell escaping, for tools that write such files.
QString escapeCell(const QString &text);

} // namespace TsvTable
