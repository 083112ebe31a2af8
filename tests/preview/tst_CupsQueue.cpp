/*
 * Starts a CUPS scheduler of the test's own once per run, and skips when cupsd is absent. The
 * tests check that the printing service's printer list, and the rule on asking about a printer,
 * follow whether a PDF queue exists. They also print the registration card through the preview's
 * print action and compare the barcodes scanned from the resulting PDF with the module's barcode
 * variables. The choosePrinter seam stands in for the printer dialog and records which printer was
 * preselected.
 */
#include "preview/TfrmPreview.h"
#include "ui/TfrmDoalog.h"

#include "platform/PrintService.h"
#include "platform/PrinterRule.h"
#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"
#include "tests/support/PrivateCups.h"

#include <QAction>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// A PDF counts as whole once its trimmed content ends with %%EOF; a file still being written fails
// this check.
bool isWholePdf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
}

} // namespace

// A CUPS scheduler of the test's own with a CUPS-PDF queue: the card goes through the preview's
// print button onto a real print queue, and what comes out of the queue still scans as the
// card's barcodes.
class tst_CupsQueue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!PrivateCups::installed())
            QSKIP("cupsd is not installed");
        QString why;
        // start writes the reason for a failure into why, which the failure message shows.
        QVERIFY2(m_cups.start(&why), qPrintable(why));
    }

    void printerQuestionFollowsTheQueues_data()
    {
        QTest::addColumn<bool>("withQueue");
        QTest::newRow("no queue") << false;
        QTest::newRow("a PDF queue") << true;
    }

    void printerQuestionFollowsTheQueues()
    {
        QFETCH(bool, withQueue);
        // The no-queue row is declared first, so it runs before any queue is added to this
        // scheduler.
        if (withQueue)
            QVERIFY(m_cups.addPdfQueue());
        const PrintService::Printers printers = PrintService::askAndRoute();
        QCOMPARE(printers.answer, PrintService::Answer::Printers);
        QCOMPARE(printers.names.contains(PrivateCups::kPdfQueue), withQueue);
        // The user must be asked about a printer exactly when no queue is listed.
        QCOMPARE(PrinterRule::mustAskAboutPrinter(printers.names), !withQueue);
    }

    void cardPrintedOnTheQueueScans()
    {
        QVERIFY(m_cups.addPdfQueue());
        const auto dm = preparedModule();
        QString preselected;
        // The seam returns true so printing goes on without a dialog, after it records the printer
        // that came chosen.
        TfrmPreview::seams().choosePrinter = [&preselected](QPrinter &printer) {
            preselected = printer.printerName();
            return true;
        };
        TfrmPreview form(reports().rptRegCard, *dm, {ErrorDlg, WarningDlg});
        form.actPrint->trigger();
        // The seam is cleared right after printing so it does not reach past this test.
        TfrmPreview::seams().choosePrinter = nullptr;
        QCOMPARE(preselected, PrivateCups::kPdfQueue); // the default queue comes chosen

        QTRY_VERIFY_WITH_TIMEOUT(!m_cups.printedSinceStart().isEmpty(), 90000);
        const QStringList printed = m_cups.printedSinceStart();
        QCOMPARE(printed.size(), 1);
        // cups-pdf creates the file first and fills it when the job's conversion ends.
        QTRY_VERIFY_WITH_TIMEOUT(isWholePdf(printed.first()), 90000);
        QTemporaryDir pages;
        const QString page = pages.filePath(QStringLiteral("printed"));
        // pdftoppm renders the single page at 300 dpi and appends .png to the given name, which
        // the next line reads.
        QCOMPARE(
            exitStatusOf("pdftoppm", {"-r", "300", "-png", "-singlefile", printed.first(), page}),
            0);
        QStringList scanned = DocumentProbe::decodeEan13(QImage(page + QStringLiteral(".png")));
        QStringList expected;
        for (const char *name :
             {"BarCode12", "BarCode13", "BarCode15", "BarCode17", "BarCode18", "BarCode19"})
            expected << dm->RegCardVariables.text(QString::fromLatin1(name));
        // Both lists are sorted, so only the set of codes is compared, not the order the scanner
        // found them in.
        std::sort(scanned.begin(), scanned.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(scanned, expected);
    }

private:
    PrivateCups m_cups;
};

QTEST_MAIN(tst_CupsQueue)
#include "tst_CupsQueue.moc"
