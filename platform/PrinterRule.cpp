/*
 * Decides from the installed printers' names alone whether the user must be asked about a printer;
 * no print service is asked here.
 */
#include "platform/PrinterRule.h"

namespace PrinterRule {

bool mustAskAboutPrinter(const QStringList &printerNames)
{
    if (printerNames.isEmpty())
        return true;
    // Two or more names give false, whatever they are.
    if (printerNames.size() > 1)
        return false;
    const QString &only = printerNames.first();
    return only == QLatin1String("Microsoft Office Document Image Writer")
           || only == QLatin1String("Microsoft XPS Document Writer");
}

} // namespace PrinterRule
