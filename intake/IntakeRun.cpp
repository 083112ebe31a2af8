/*
 * Runs the whole intake. The scan files are listed into pages, and every page is read on worker
 * threads into its own slot. Then, on the calling thread and in page order, each card is decoded
 * and registration numbers are matched across cards. Files and pages that could not be read are
 * placed where they stood among the rows.
 */
#include "intake/IntakeRun.h"

#include "intake/PageSymbols.h"

#include <QHash>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kMostWorkers = 64;

struct PageOutcome {
    PageSymbols symbols;
    QString unreadable; // why the page could not be read; empty when it was
};

// Reads every page on the workers; each worker takes the next page not yet taken.
std::vector<PageOutcome> readPages(const QList<ScanFiles::Page> &pages,
                                   const IntakeOptions &options)
{
    // Sized before any thread starts, so each worker writes only its own element with no
    // reallocation, and the outcomes keep page order whatever order the workers finish in.
    std::vector<PageOutcome> outcomes(size_t(pages.size()));
    std::atomic<int> next{0};
    std::mutex mutex;
    int done = 0; // under the mutex
    std::condition_variable progressed;
    const auto work = [&] {
        // next++ on the atomic hands each index to exactly one worker; a worker stops once the
        // counter passes the last page.
        for (int i = next++; i < pages.size(); i = next++) {
            PageOutcome &outcome = outcomes[size_t(i)];
            const QImage image = ScanFiles::read(pages[i], &outcome.unreadable);
            if (!image.isNull())
                outcome.symbols = readPageSymbols(image);
            {
                const std::lock_guard lock(mutex);
                ++done;
            }
            progressed.notify_one();
        }
    };
    if (pages.isEmpty())
        return outcomes;
    // No more workers than pages, nor than a machine has cores to give each a page's memory.
    const int workers = qMin(qMax(1, options.workers), qMin(int(pages.size()), kMostWorkers));
    // For example, 8 workers asked for with 3 pages gives 3 threads, 0 asked for gives 1, and 200
    // asked for with 500 pages gives 64.
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(work);
    std::unique_lock lock(mutex);
    while (done < pages.size()) {
        // The timeout reports progress at least every quarter second, possibly with the same count
        // twice. The lock is released around the callback so that workers finishing pages are not
        // held up by it.
        progressed.wait_for(lock, std::chrono::milliseconds(250));
        if (options.progress) {
            const int count = done;
            lock.unlock();
            options.progress(count, int(pages.size()));
            lock.lock();
        }
    }
    lock.unlock();
    // Every page is counted as done by now, so the joins only wait for the workers to leave their
    // loops.
    for (std::thread &thread : threads)
        thread.join();
    return outcomes;
}

QStringList rowOf(const QString &file, const QString &page, const CardRecord &record)
{
    QStringList row;
    for (const QString &column : intakeColumns())
        row << record.fields.value(column);
    // Set by position: intakeColumns starts with File and Page and ends with Status.
    row[0] = file;
    row[1] = page;
    row.last() = record.problems.isEmpty() ? QStringLiteral("ok")
                                           : record.problems.join(QStringLiteral("; "));
    return row;
}

// A row of the table that holds no card: only where it stands and why it was not read.
CardRecord unreadRecord(const QString &why)
{
    CardRecord record;
    record.problems << why;
    return record;
}

QString repeatedAt(const QString &file, const QString &page)
{
    return QStringLiteral("реєстраційний номер повторюється (%1, сторінка %2)").arg(file, page);
}

} // namespace

int IntakeResult::exitStatus() const
{
    // An unread file or page outranks any card's problem.
    if (!unreadable.isEmpty())
        return 2;
    return cardsOk == cards ? 0 : 1;
}

IntakeResult runIntake(const QStringList &paths, const TDM &tables, const IntakeOptions &options)
{
    IntakeResult result;
    const ScanFiles::Listing listing = ScanFiles::list(paths);
    result.pages = int(listing.pages.size());
    const std::vector<PageOutcome> outcomes = readPages(listing.pages, options);

    struct Row {
        QString file;
        QString page;
        CardRecord record;
        bool card = false;
    };
    QList<Row> rows;
    QHash<QString, int> firstWithNumber; // registration number -> its row
    auto unreadFiles = listing.unreadable.cbegin();
    // Emits each unreadable file whose listed position is at or before this page, so it lands
    // between the pages it stood among. These rows have no page number and do not count as cards.
    const auto addUnreadFilesBefore = [&](int pageIndex) {
        for (; unreadFiles != listing.unreadable.cend() && unreadFiles->before <= pageIndex;
             ++unreadFiles) {
            result.unreadable << QStringLiteral("%1: %2").arg(unreadFiles->file, unreadFiles->why);
            rows << Row{unreadFiles->file, QString(), unreadRecord(unreadFiles->why)};
        }
    };
    for (int i = 0; i < listing.pages.size(); ++i) {
        addUnreadFilesBefore(i);
        const ScanFiles::Page &page = listing.pages[i];
        const PageOutcome &outcome = outcomes[size_t(i)];
        const QString number = QString::number(page.number);
        if (!outcome.unreadable.isEmpty()) {
            result.unreadable
                << QStringLiteral("%1, сторінка %2: %3").arg(page.file, number, outcome.unreadable);
            rows << Row{page.file, number, unreadRecord(outcome.unreadable)};
            continue;
        }
        // A page with none of the card's symbols gets no row; it is only counted.
        if (!outcome.symbols.isCard) {
            ++result.notCards;
            continue;
        }
        Row row{page.file, number, decodeCard(outcome.symbols, tables), true};
        const QString regNum = row.record.fields.value(QStringLiteral("RegNum"));
        if (!regNum.isEmpty()) {
            // The same number on two cards: both are told, each naming the other's place.
            if (const auto first = firstWithNumber.constFind(regNum);
                first != firstWithNumber.constEnd()) {
                Row &earlier = rows[*first];
                row.record.problems << repeatedAt(earlier.file, earlier.page);
                earlier.record.problems << repeatedAt(page.file, number);
            } else {
                // rows.size() before the append is the index this row is about to take. A third
                // card with the same number is matched to the first only, so the second card is
                // not told of it.
                firstWithNumber.insert(regNum, int(rows.size()));
            }
        }
        rows << row;
    }
    // Adds the files that could not be read and stood after the last page.
    addUnreadFilesBefore(int(listing.pages.size()));
    for (const Row &row : std::as_const(rows)) {
        result.rows << rowOf(row.file, row.page, row.record);
        if (row.card) {
            ++result.cards;
            // Counted only here, once all rows exist, because an earlier card may gain a duplicate
            // problem from a later one.
            if (row.record.problems.isEmpty())
                ++result.cardsOk;
        }
    }
    return result;
}

QString intakeSummary(const IntakeResult &result)
{
    // The count with errors is cards less well cards; the last count covers unreadable files and
    // pages together.
    return QStringLiteral("Сторінок: %1, карток: %2, без помилок: %3, з помилками: %4, "
                          "не картки: %5, не прочитано файлів і сторінок: %6")
        .arg(result.pages)
        .arg(result.cards)
        .arg(result.cardsOk)
        .arg(result.cards - result.cardsOk)
        .arg(result.notCards)
        .arg(result.unreadable.size());
}
