#include "platform/DateFormat.h"

namespace {
QString &current()
{
    static QString format = QStringLiteral("dd.MM.yyyy");
    return format;
}
} // namespace

namespace DateFormat {

QString shortDateFormat()
{
    return current();
}

void setShortDateFormat(const QString &format)
{
    current() = format;
}

} // namespace DateFormat
