#pragma once

#include <QStringList>

namespace PrinterRule {

// True when the installed printers cannot print the documents: none at all, or a single one
// that is only a virtual document writer. Names are compared whole and case-sensitively.
bool mustAskAboutPrinter(const QStringList &printerNames);

} // namespace PrinterRule
