#pragma once

#include <QString>

// The process-wide short date format that date editors show and accept. Set once when the data
// module is created; every date editor created afterwards reads it.
namespace DateFormat {

QString shortDateFormat();
void setShortDateFormat(const QString &format);

} // namespace DateFormat
