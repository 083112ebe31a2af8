/*
 * A replaceable function held in a function-local static: when set, installedPrinters calls it,
 * otherwise it asks QPrinterInfo for the system's names.
 */
#include "platform/widgets/PrinterList.h"

#include <QPrinterInfo>

namespace {
std::function<QStringList()> &source()
{
    static std::function<QStringList()> instance;
    return instance;
}
} // namespace

namespace PrinterList {

QStringList installedPrinters()
{
    return source() ? source()() : QPrinterInfo::availablePrinterNames();
}

void setSource(std::function<QStringList()> replacement)
{
    source() = std::move(replacement);
}

} // namespace PrinterList
