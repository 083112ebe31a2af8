/*
 * Keeps the process-wide short date format, starting as dd.MM.yyyy, and reads typed dates against
 * it with two fallbacks.
 */
#include "platform/DateFormat.h"

#include <QRegularExpression>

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

QDate readDate(const QString &text)
{
    const QString typed = text.trimmed();
    QDate date = QDate::fromString(typed, current());
    if (!date.isValid())
        date = QDate::fromString(typed, QStringLiteral("d.M.yyyy"));
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    if (!date.isValid() && eightDigits.match(typed).hasMatch())
        date = QDate::fromString(typed, QString(current()).remove(QLatin1Char('.')));
    return date;
}

} // namespace DateFormat
