#pragma once

#include <QStringList>

#include <chrono>
#include <functional>

// The system's print service (CUPS), asked with patience. The toolkit asks it for printers
// without a bound: a service that takes the connection and never answers holds the program
// for minutes, without a window, at every preview and print dialog.
namespace PrintService {

struct Printers {
    // The service took the connection and gave no answer in time.
    bool silent = false;
    // The installed printers; none when the service is absent or silent.
    QStringList names;
};

constexpr std::chrono::milliseconds kPatience{2000};

// Asks the service for its printers, waiting at most about `patience` for its answer. A silent
// service is also taken out of the toolkit's way: this thread's later print-service calls (the
// toolkit's printer list, its default printer, the print dialog) go to an address that refuses
// at once, until a later ask finds the service answering again.
Printers ask(std::chrono::milliseconds patience = kPatience);

// Tests put their own answer in place; an empty function restores the system's service.
void setSource(std::function<Printers()> source);

} // namespace PrintService
