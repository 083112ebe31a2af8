#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

// The system's print service (CUPS), asked with patience. The toolkit asks it for printers
// without a bound: a service that takes the connection and never answers, or whose host's name
// the name service never resolves, holds the program for minutes, without a window, at every
// printer object and print dialog.
namespace PrintService {

// How the service answered.
enum class Answer {
    Printers, // its printers (perhaps none)
    Absent,   // nothing there: no such host, or nothing listening
    Refused,  // it answered, but with an error (no permission, no such printer, …)
    Silent,   // no answer within the bound: the name look-up or the service itself
};

struct Printers {
    Answer answer = Answer::Absent;
    // The installed printers; none unless it answered with them.
    QStringList names;
    bool silent() const { return answer == Answer::Silent; }
};

constexpr std::chrono::milliseconds kPatience{2000};
// How long a silent service is taken to stay silent without asking it again: a print flow of
// three documents waits for it once.
constexpr std::chrono::seconds kSilenceKept{30};

enum class Asking { Afresh, TrustRecentSilence };

// Asks the service for its printers, waiting at most about `patience` in all, its host's name
// look-up included, and routes this thread's later print-service calls (the toolkit's printer
// list, its default printer, its print dialog): away from a silent service to an address that
// refuses at once, back to it once it answers again. With TrustRecentSilence a service found
// silent within kSilenceKept is not asked again.
Printers askAndRoute(Asking asking = Asking::Afresh,
                     std::chrono::milliseconds patience = kPatience);

// Tests put their own answer in place; an empty function restores the system's service.
void setSource(std::function<Printers()> source);

} // namespace PrintService
