#pragma once

#include <QDate>
#include <QString>

// The process-wide short date format that date editors show and accept. Set once when the data
// module is created; every date editor created afterwards reads it.
namespace DateFormat {

QString shortDateFormat();
void setShortDateFormat(const QString &format);

// How every date editor reads its text: the short date format, or days and months written with
// one digit (5.3.2013), or the eight digits of the short date format without its separators
// (05031997). An invalid date when the text reads as none.
QDate readDate(const QString &text);

} // namespace DateFormat
