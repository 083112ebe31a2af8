#pragma once

#include "intake/CardRecord.h"
#include "intake/ScanFiles.h"

#include <QList>
#include <QStringList>

#include <functional>

class TDM;

// A stack of scanned files read back into the records of its cards: the pages are read on every
// worker at once, a page each, and the cards come out in the order of the input.
struct IntakeResult {
    // One row per card, and one per page or file that could not be read, in input order.
    QList<QStringList> rows;
    int pages = 0;
    int cards = 0;
    int cardsOk = 0;
    int notCards = 0;
    QStringList unreadable; // a line per file or page, naming it
    // 0 every card is well, 1 some card has a problem, 2 some file or page could not be read.
    int exitStatus() const;
};

struct IntakeOptions {
    int workers = 1;
    // Called on the calling thread as pages are done.
    std::function<void(int done, int total)> progress;
};

IntakeResult runIntake(const QStringList &paths, const TDM &tables, const IntakeOptions &options);

// The summary a clerk reads at the end, in Ukrainian.
QString intakeSummary(const IntakeResult &result);
