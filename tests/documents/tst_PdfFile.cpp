/*
 * Tests exportPdfFile, which renders a report template with its sources, protects the result under
 * an owner password and writes it to a path, reporting progress through an optional callback. The
 * saved file is examined from outside: the qpdf command-line tool checks its structure and
 * encryption, and DocumentProbe extracts its text. Default names come from Reports once a year has
 * been set. The replace tests seed the target with other bytes first. They then check either that
 * the new PDF fully replaces those bytes with no extra file left, or that a FileWriteError leaves
 * the old bytes untouched.
 */
#include "documents/PdfFile.h"
#include "platform/FileReplace.h"

#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"
#include "tests/support/WriteRights.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using DocumentProbe::fileBytes;

// A failing QVERIFY returns only from this helper, and the test goes on after it already marked as
// failed. The file is flushed and closed when it goes out of scope.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// qpdf's own words about a file, and whether it was content with it.
QString qpdf(const QStringList &arguments, int *exitCode = nullptr)
{
    // Runs qpdf found on PATH and waits up to 60 s; a nonzero exit code marks errors or warnings
    // found in the file.
    QProcess process;
    process.start(QStringLiteral("qpdf"), arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitCode();
    // Only standard output is returned; whatever qpdf writes to standard error is dropped.
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// A document saved as PDF on disk: its default name, the protection a reader sees, and the
// target replaced whole or left as it was.
class tst_PdfFile : public QObject {
    Q_OBJECT

private slots:
    void defaultNames_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("name");
        QTest::newRow("card") << "rptRegCard"
                              << "Картка.pdf";
        QTest::newRow("inventory") << "rptOther"
                                   << "Опис.pdf";
        QTest::newRow("instruction") << "rptInstruction"
                                     << "Інструкція.pdf";
        QTest::newRow("regulations") << "rptKADOState"
                                     << "Положення про КАДО 2014.pdf";
        QTest::newRow("diseases") << "rptSickList"
                                  << "Перелік захворювань.pdf";
        QTest::newRow("certificate") << "rptSchoolBlank"
                                     << "Довідка з навчального закладу.pdf";
        QTest::newRow("admission") << "rptUmoviVstup"
                                   << "Умови прийому до ВНЗ України в 2014 році.pdf";
        QTest::newRow("law") << "rptZahist"
                             << "Закон України - Про захист персональних даних.pdf";
    }

    void defaultNames()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, name);
        Reports set;
        // The names that carry a year, such as the admission conditions, take it from putYear.
        set.putYear(QStringLiteral("2014"));
        QCOMPARE(set.named(templateName)->fileName, name);
    }

    void savedFileIsPrintOnlyAndReadable_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("card") << "rptRegCard" << QStringList{"0123456789", "Поштова"};
        QTest::newRow("sheet") << "rptOther"
                               << QStringList{"0123456789", "Заява-реєстраційна картка"};
        QTest::newRow("instruction")
            << "rptInstruction"
            << QStringList{"Інструкція щодо заповнення заяви-реєстраційної картки", "3 × 4 см"};
    }

    void savedFileIsPrintOnlyAndReadable()
    {
        QFETCH(QString, templateName);
        QFETCH(QStringList, texts);
        const auto dm = preparedModule();
        const ReportTemplate &report = *reports().named(templateName);
        QTemporaryDir dir;
        const QString path = dir.filePath(report.fileName);
        // The last argument is the owner password; the file gets the template's default name
        // inside the temporary folder.
        exportPdfFile(report, reportSources(*dm, report), path, QStringLiteral("kado"));

        int status = -1;
        qpdf({QStringLiteral("--check"), path}, &status);
        QCOMPARE(status, 0);
        // Run without a password, this shows what an ordinary reader is allowed.
        const QString encryption = qpdf({QStringLiteral("--show-encryption"), path});
        QVERIFY2(encryption.contains("R = 3"), qPrintable(encryption));
        QVERIFY(encryption.contains("print high resolution: allowed"));
        QVERIFY(encryption.contains("modify anything: not allowed"));
        QVERIFY(encryption.contains("extract for any purpose: not allowed"));
        const QString owner =
            qpdf({QStringLiteral("--password=kado"), QStringLiteral("--show-encryption"), path});
        QVERIFY2(owner.contains("Supplied password is owner password"), qPrintable(owner));

        // simplified turns the line breaks of the extracted text into single spaces, so expected
        // phrases wrapped across lines still match.
        const QString text = DocumentProbe::pdfText(fileBytes(path)).simplified();
        for (const QString &expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    // Saving tells of every page as it is made, so that a long document shows its progress
    // while it is still being rendered, then of the protection and the writing.
    void progressHearsEveryPageThenProtectionAndWriting()
    {
        const auto dm = preparedModule();
        const ReportTemplate &law = *reports().named(QStringLiteral("rptZahist"));
        const ReportSources data = reportSources(*dm, law);
        QTemporaryDir dir;
        QList<QPair<int, int>> heard;
        exportPdfFile(law, data, dir.filePath(QStringLiteral("law.pdf")), QStringLiteral("kado"),
                      [&heard](int done, int total) {
                          heard.append({done, total});
                      });
        // One step per rendered page plus one for protection and one for writing: with 5 pages the
        // callback must hear (1,7), (2,7) … (7,7) in that order.
        const int total = law.pageCount(data) + 2;
        // More than four steps means at least three pages, so the per-page reporting is actually
        // exercised.
        QCOMPARE_GT(total, 4);
        QList<QPair<int, int>> expected;
        for (int done = 1; done <= total; ++done)
            expected.append({done, total});
        QCOMPARE(heard, expected);
    }

    void existingFileIsReplacedWhole()
    {
        const auto dm = preparedModule();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Картка.pdf"));
        // The old content is larger than the card's PDF, so any tail left behind by an in-place
        // overwrite would still show x bytes.
        writeBytes(path, QByteArray(500000, 'x'));
        const ReportTemplate &card = reports().rptRegCard;
        exportPdfFile(card, reportSources(*dm, card), path, QStringLiteral("kado"));
        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(!bytes.contains("xxxxxxxx"));
        // Only the target remains, so no temporary or backup file may stay in the folder after the
        // replacement.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Картка.pdf"});
    }

    void unwritableFolderKeepsTheOldFile()
    {
        const auto dm = preparedModule();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Картка.pdf"));
        writeBytes(path, "old document");
        const ReportTemplate &card = reports().rptRegCard;
        bool failed = false;
        {
            // The folder is locked only while locked is alive; the checks below run after this
            // scope ends.
            const NoWriteRights locked(dir.path());
            try {
                // Only FileWriteError is caught, so any other exception escapes and fails the
                // test.
                exportPdfFile(card, reportSources(*dm, card), path, QStringLiteral("kado"));
            } catch (const FileWriteError &) {
                failed = true;
            }
        }
        QVERIFY(failed);
        // The old bytes are kept exactly, and no partial PDF takes their place.
        QCOMPARE(fileBytes(path), QByteArray("old document"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Картка.pdf"});
    }
};

// Runs every private slot of tst_PdfFile with the rows of its _data tables.
QTEST_MAIN(tst_PdfFile)
#include "tst_PdfFile.moc"
