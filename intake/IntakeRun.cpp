#include "intake/IntakeRun.h"

#include "intake/PageSymbols.h"

#include <QHash>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct PageOutcome {
    PageSymbols symbols;
    QString unreadable; // why the page could not be read; empty when it was
};

// Reads every page on the workers; each worker takes the next page not yet taken.
std::vector<PageOutcome> readPages(const QList<ScanFiles::Page> &pages,
                                   const IntakeOptions &options)
{
    std::vector<PageOutcome> outcomes(size_t(pages.size()));
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex mutex;
    std::condition_variable progressed;
    const auto work = [&] {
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
    const int workers = qBound(1, options.workers, int(pages.size()));
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(work);
    std::unique_lock lock(mutex);
    while (done < pages.size()) {
        progressed.wait_for(lock, std::chrono::milliseconds(250));
        if (options.progress) {
            const int count = done;
            lock.unlock();
            options.progress(count, int(pages.size()));
            lock.lock();
        }
    }
    lock.unlock();
    for (std::thread &thread : threads)
        thread.join();
    return outcomes;
}

QStringList rowOf(const QString &file, const QString &page, const CardRecord &record)
{
    QStringList row;
    for (const QString &column : intakeColumns())
        row << record.fields.value(column);
    row[0] = file;
    row[1] = page;
    row.last() = record.problems.isEmpty() ? QStringLiteral("ok")
                                           : record.problems.join(QStringLiteral("; "));
    return row;
}

} // namespace

int IntakeResult::exitStatus() const
{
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

    QList<CardRecord> records;
    QList<int> recordPages;
    QHash<QString, int> firstWithNumber; // registration number -> its record
    for (int i = 0; i < listing.pages.size(); ++i) {
        const ScanFiles::Page &page = listing.pages[i];
        const PageOutcome &outcome = outcomes[size_t(i)];
        if (!outcome.unreadable.isEmpty()) {
            const QString line = QStringLiteral("%1, сторінка %2: %3")
                                     .arg(page.file)
                                     .arg(page.number)
                                     .arg(outcome.unreadable);
            result.unreadable << line;
            CardRecord failed;
            failed.problems << outcome.unreadable;
            records << failed;
            recordPages << i;
            continue;
        }
        if (!outcome.symbols.isCard) {
            ++result.notCards;
            continue;
        }
        CardRecord record = decodeCard(outcome.symbols, tables);
        const QString number = record.fields.value(QStringLiteral("RegNum"));
        if (!number.isEmpty()) {
            // The same number on two cards: both are told, each naming the other's place.
            if (const auto first = firstWithNumber.constFind(number);
                first != firstWithNumber.constEnd()) {
                const ScanFiles::Page &earlier = listing.pages[recordPages[*first]];
                record.problems << QStringLiteral(
                                       "реєстраційний номер повторюється (%1, сторінка %2)")
                                       .arg(earlier.file)
                                       .arg(earlier.number);
                records[*first].problems
                    << QStringLiteral("реєстраційний номер повторюється (%1, сторінка %2)")
                           .arg(page.file)
                           .arg(page.number);
            } else {
                firstWithNumber.insert(number, int(records.size()));
            }
        }
        ++result.cards;
        records << record;
        recordPages << i;
    }
    for (int r = 0; r < records.size(); ++r) {
        const ScanFiles::Page &page = listing.pages[recordPages[r]];
        result.rows << rowOf(page.file, QString::number(page.number), records[r]);
    }
    for (const QStringList &row : std::as_const(result.rows))
        if (row.last() == QLatin1String("ok"))
            ++result.cardsOk;
    for (const ScanFiles::Unreadable &file : listing.unreadable) {
        result.unreadable << QStringLiteral("%1: %2").arg(file.file, file.why);
        CardRecord failed;
        failed.problems << file.why;
        result.rows << rowOf(file.file, QString(), failed);
    }
    return result;
}

QString intakeSummary(const IntakeResult &result)
{
    return QStringLiteral("Сторінок: %1, карток: %2, без помилок: %3, з помилками: %4, "
                          "не картки: %5, не прочитано файлів і сторінок: %6")
        .arg(result.pages)
        .arg(result.cards)
        .arg(result.cardsOk)
        .arg(result.cards - result.cardsOk)
        .arg(result.notCards)
        .arg(result.unreadable.size());
}
