/*
 * Writes one CSV row. A field holding a comma, quote, CR or LF is wrapped in quotes with its
 * quotes doubled, so a"b becomes "a""b", and the row ends in CRLF.
 */
#include "intake/CsvText.h"

namespace CsvText {

QByteArray byteOrderMark()
{
    return QByteArray("\xEF\xBB\xBF");
}

QByteArray row(const QStringList &fields)
{
    QStringList quoted;
    for (QString field : fields) {
        if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
            || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
            field.replace(QLatin1String("\""), QLatin1String("\"\""));
            field = QLatin1Char('"') + field + QLatin1Char('"');
        }
        quoted << field;
    }
    return quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

} // namespace CsvText
