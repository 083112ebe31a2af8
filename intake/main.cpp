// kado-intake: reads the scanned application-registration cards of a stack back into the
// records they were printed from, as a table a spreadsheet opens.
#include "data/TDM.h"
#include "intake/CsvText.h"
#include "intake/IntakeRun.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {

// Exit status for a bad command line, an output that cannot be opened, and a table not written in
// full. Otherwise the run's outcome comes from result.exitStatus().
constexpr int kBadUse = 2;

void say(const QString &line)
{
    // Every message goes to stderr, so when there is no --csv, stdout carries the table alone.
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
}

// "done of all, pages a second" on one line of the terminal, written over as it changes.
class ProgressLine {
public:
    // The line is drawn only when stderr is a terminal; in a redirected log, the carriage-return
    // rewrites would pile up as text.
    ProgressLine()
        : m_shown(isatty(fileno(stderr)) != 0)
    {
        m_clock.start();
    }
    void show(int done, int total)
    {
        if (!m_shown)
            return;
        // The elapsed time is floored at 1 ms so that a call right after start does not divide by
        // zero: 5 pages after 0 ms give 5000 pages a second.
        const double seconds = qMax(0.001, m_clock.elapsed() / 1000.0);
        // "\r" returns to the line's start, so each call writes over the last.
        std::fprintf(stderr, "\rСторінок: %d з %d, %.1f стор./с ", done, total, done / seconds);
        std::fflush(stderr);
    }
    void end()
    {
        // End with a new line, so later messages do not overwrite the last figures.
        if (m_shown)
            std::fputs("\n", stderr);
    }

private:
    bool m_shown;
    QElapsedTimer m_clock;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kado-intake"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KADO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Зчитує відскановані заяви-реєстраційні картки КАДО 2014 (PDF, TIFF, PNG, JPEG) і "
        "виводить записи карток у форматі CSV."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption csvFile(
        QStringLiteral("csv"),
        QStringLiteral("Записати таблицю у ФАЙЛ, а не на стандартний вивід."),
        QStringLiteral("ФАЙЛ"));
    const QCommandLineOption jobs(
        QStringLiteral("jobs"),
        QStringLiteral("Скільки сторінок читати водночас (типово: усі ядра)."),
        QStringLiteral("N"));
    parser.addOption(csvFile);
    parser.addOption(jobs);
    parser.addPositionalArgument(QStringLiteral("файли"),
                                 QStringLiteral("Файли або теки зі сканами."),
                                 QStringLiteral("ФАЙЛ|ТЕКА..."));
    // Parse errors exit with kBadUse after printing the parser's text.
    if (!parser.parse(QCoreApplication::arguments())) {
        say(parser.errorText());
        return kBadUse;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty()) {
        say(QStringLiteral("Не вказано жодного файла або теки. Довідка: kado-intake --help"));
        return kBadUse;
    }
    IntakeOptions options;
    options.workers = QThread::idealThreadCount();
    if (parser.isSet(jobs)) {
        bool number = false;
        options.workers = parser.value(jobs).toInt(&number);
        // Rejects text such as "abc" (toInt fails) and also 0 or negative counts.
        if (!number || options.workers < 1) {
            say(QStringLiteral("--jobs: потрібне ціле число від 1: %1").arg(parser.value(jobs)));
            return kBadUse;
        }
    }
    QFile out;
    const bool toFile = parser.isSet(csvFile);
    // The comma operator names the file before opening it; without --csv, the process's stdout is
    // wrapped instead.
    if (toFile ? !(out.setFileName(parser.value(csvFile)), out.open(QIODevice::WriteOnly))
               : !out.open(stdout, QIODevice::WriteOnly)) {
        say(QStringLiteral("Не вдалося відкрити для запису: %1").arg(parser.value(csvFile)));
        return kBadUse;
    }

    TDM tables;
    tables.openAllTables();
    ProgressLine progress;
    // The lambda holds progress by reference; progress lives until main returns, so it outlasts
    // runIntake.
    options.progress = [&progress](int done, int total) { progress.show(done, total); };
    const IntakeResult result = runIntake(paths, tables, options);
    // Ended before any message, so the messages start on their own line.
    progress.end();

    // Byte-order mark, then the header row. Because of &&, nothing more is written once a write
    // has failed.
    bool written =
        out.write(CsvText::byteOrderMark()) >= 0 && out.write(CsvText::row(intakeColumns())) >= 0;
    for (const QStringList &row : result.rows)
        written = written && out.write(CsvText::row(row)) >= 0;
    written = written && out.flush();
    out.close();
    // Unreadable files and the summary come after the table is closed, on stderr.
    for (const QString &line : result.unreadable)
        say(line);
    say(intakeSummary(result));
    // A table cut short by a full disk or a closed pipe is no result to go on with.
    if (!written) {
        say(QStringLiteral("Таблицю не вдалося записати повністю: %1").arg(out.errorString()));
        return kBadUse;
    }
    return result.exitStatus();
}
