#pragma once

#include <QByteArray>
#include <QStringList>

// A table as CSV a spreadsheet opens in Cyrillic: UTF-8 with a byte-order mark, comma-separated,
// a field quoted when it holds a comma, a quote or a line break (its quotes doubled), CRLF rows.
namespace CsvText {

QByteArray byteOrderMark();
QByteArray row(const QStringList &fields);

} // namespace CsvText
