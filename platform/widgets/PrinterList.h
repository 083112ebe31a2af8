#pragma once

#include <QStringList>

#include <functional>

// The names of the printers installed on this machine. Tests put their own list in place.
namespace PrinterList {

QStringList installedPrinters();
void setSource(std::function<QStringList()> source); // empty function restores the system's

} // namespace PrinterList
