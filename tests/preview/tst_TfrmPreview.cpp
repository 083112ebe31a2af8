/*
 * Checks the preview window built over real templates and a prepared data module: which pages it
 * shows, its toolbar, its keyboard and screen reader behaviour, its zoom, and saving and printing
 * from it. Saving swaps the file chooser, the file opener and the message dialog for lambdas that
 * record calls, and resets them when it is destroyed. printCardToFile sets the printer chooser the
 * same way and resets it before it returns. The print-service tests set PrintService::setSource
 * and clear it afterwards, so the next test starts with the defaults.
 */
#include "preview/TfrmPreview.h"

#include "platform/PrintService.h"
#include "preview/PageView.h"
#include "preview/PdfSaving.h"
#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"
#include "tests/support/SilentPrintService.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/WriteRights.h"
#include "ui/TfrmDoalog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace {

using DocumentProbe::fileBytes;

// The save dialog answered with a path in a folder of the test's own, the viewer and the
// message dialog recorded.
struct Saving {
    // The folder the tests' save answers point into; deleted with the Saving.
    QTemporaryDir dir;
    QString answer;     // what the save dialog returns; empty cancels
    QString offered;    // what it offered
    QList<QUrl> opened; // what the viewer was asked to open
    QStringList errors; // the error messages shown

    Saving()
    {
        // Every lambda captures this, so a Saving must outlive any save or print it records.
        PdfSaving::seams().chooseFile = [this](const QString &suggested) {
            offered = suggested;
            return answer;
        };
        PdfSaving::seams().openFile = [this](const QUrl &file) {
            opened << file;
            return true;
        };
        TfrmDoalog::seams().respond = [this](const QString &text, TfrmDoalog::Kind kind) {
            if (kind == TfrmDoalog::Error)
                errors << text;
            // Every message is answered OK at once, so no window blocks the test.
            return int(TfrmDoalog::ResultOk);
        };
    }
    ~Saving()
    {
        // Resetting every seam leaves no lambda holding a pointer to this destroyed Saving.
        PdfSaving::seams() = {};
        TfrmDoalog::seams().respond = nullptr;
    }
};

// The card's preview, its print tool pressed (Ctrl+P) and the print dialog answered with a PDF
// file at path; false when the preview did not show.
bool printCardToFile(TDM &dm, const QString &path)
{
    // Captures path by reference, which is valid only until the reset before this function
    // returns.
    TfrmPreview::seams().choosePrinter = [&path](QPrinter &printer) {
        // PDF output sends the printout to a file the test can read instead of to a printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    TfrmPreview form(reports().rptRegCard, dm, {ErrorDlg, WarningDlg});
    form.show();
    const bool shown = QTest::qWaitForWindowExposed(&form);
    // The key press is sent only when the window showed, and the caller's checks read the file
    // after this returns, so printing must finish inside the key press.
    if (shown)
        QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    // Reset whether or not the window showed, so later tests open the real printer choice.
    TfrmPreview::seams().choosePrinter = nullptr;
    return shown;
}

} // namespace

// The preview window over the real renderer: what it shows, its toolbar, and saving from it.
class tst_TfrmPreview : public QObject {
    Q_OBJECT

private slots:
    void windowShowsTheWholePage_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("title");
        // Each row pairs a template with the window title it must get.
        QTest::newRow("instruction") << "rptInstruction"
                                     << "Інструкція";
        QTest::newRow("card") << "rptRegCard"
                              << "Картка";
        QTest::newRow("sheet") << "rptOther"
                               << "Опис";
    }

    void windowShowsTheWholePage()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, title);
        const auto dm = preparedModule();
        // The template is looked up by name and dereferenced, so each data row must name one that
        // exists.
        TfrmPreview form(*reports().named(templateName), *dm, {ErrorDlg, WarningDlg});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), title);
        QVERIFY(form.isModal());
        // Each of the three documents fits on one page, shown whole.
        QCOMPARE(form.pvPage->pageCount(), 1);
        QCOMPARE(form.pvPage->zoomMode(), PageView::ZoomMode::FitInView);
    }

    // A long document opens on its first page, lays out the rest while it is shown, and holds
    // only the pictures of the pages in view as the reader scrolls to its end.
    void longDocumentShowsItsPagesAsTheyComeIntoView()
    {
        const auto dm = preparedModule();
        const ReportTemplate &conditions = reports().rptUmoviVstup;
        TfrmPreview form(conditions, *dm, {ErrorDlg, WarningDlg});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Shown with at least its first page, before the rest is laid out.
        QCOMPARE_GE(form.pvPage->pageCount(), 1);
        // Waits, within QTRY's default timeout, until layout of the whole document is done.
        QTRY_VERIFY(form.pvPage->allPagesKnown());
        // The count must match the template's own count over the same record's sources.
        QCOMPARE(form.pvPage->pageCount(), conditions.pageCount(reportSources(*dm, conditions)));
        form.pvPage->setFocus();
        // 400 Page Down presses reach the bottom, as the check after the loop requires, and no
        // press may leave more than three page pictures held.
        for (int press = 0; press < 400; ++press) {
            QTest::keyClick(form.pvPage, Qt::Key_PageDown);
            QVERIFY(form.pvPage->grab().width() > 0);
            QCOMPARE_LE(form.pvPage->heldPictures(), 3);
        }
        QCOMPARE(form.pvPage->verticalScrollBar()->value(),
                 form.pvPage->verticalScrollBar()->maximum());
    }

    void toolbarOffersOnlyItsSixTools_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("print") << 0 << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("zoom in") << 1 << QKeySequence(Qt::CTRL | Qt::Key_Plus);
        QTest::newRow("zoom out") << 2 << QKeySequence(Qt::CTRL | Qt::Key_Minus);
        QTest::newRow("fit page") << 3 << QKeySequence(Qt::CTRL | Qt::Key_0);
        QTest::newRow("export") << 4 << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("close") << 5 << QKeySequence(Qt::Key_Escape);
    }

    void toolbarOffersOnlyItsSixTools()
    {
        QFETCH(int, index);
        QFETCH(QKeySequence, keys);
        const auto dm = preparedModule();
        TfrmPreview form(reports().rptRegCard, *dm, {ErrorDlg, WarningDlg});
        QList<QAction *> tools;
        // Separators are skipped, so the data's index counts only tools: 0 is print and 5 is
        // close.
        for (QAction *action : form.tbPreview->actions())
            if (!action->isSeparator())
                tools << action;
        QCOMPARE(tools.size(), 6);
        QAction *tool = tools.at(index);
        QCOMPARE(tool->shortcut(), keys);
        // Hints in Ukrainian: Cyrillic letters, and the keys named.
        QVERIFY(tool->toolTip().contains(QRegularExpression("[А-Яа-яІіЇїЄєҐґ]{4}")));
        QVERIFY(!tool->text().isEmpty());
        // Every tool has a picture, from the desktop's theme or the program's fallback.
        QVERIFY(!tool->icon().pixmap(24).isNull());
    }

    // Tab reaches every tool, which a screen reader reads with its name and its key, and Space
    // uses the one that has the keyboard.
    void tabGoesThroughTheTools()
    {
        const auto dm = preparedModule();
        TfrmPreview form(reports().rptInstruction, *dm, {ErrorDlg, WarningDlg});
        form.show();
        // The window must be active before the focus widget exists and Tab can move it.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QStringList reached;
        // Seven presses: the six tools in order, then the page view, as the check after the loop
        // requires.
        for (int press = 0; press < 7; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *at = QApplication::focusWidget();
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(at);
            reached << read->text(QAccessible::Name) + " / " + read->text(QAccessible::Description);
        }
        QCOMPARE(reached.mid(0, 6),
                 (QStringList{"Друк / Надрукувати документ (Ctrl+P)",
                              "Збільшити / Збільшити масштаб (Ctrl++)",
                              "Зменшити / Зменшити масштаб (Ctrl+-)",
                              "Уся сторінка / Показати сторінку повністю (Ctrl+0)",
                              "Зберегти у PDF / Зберегти документ у файл PDF (Ctrl+S)",
                              "Закрити / Закрити перегляд (Esc)"}));
        QCOMPARE(QApplication::focusWidget(), form.pvPage);
        QTest::keyClick(form.pvPage, Qt::Key_Tab, Qt::ShiftModifier); // back to "Закрити"
        // Space on the focused "Закрити" closes the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!form.isVisible());
    }

    void zoomToolsChangeTheScaleAndFitReturns()
    {
        const auto dm = preparedModule();
        TfrmPreview form(reports().rptRegCard, *dm, {ErrorDlg, WarningDlg});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The fitted scale is the baseline for both steps.
        const qreal fitted = form.pvPage->zoomFactor();
        QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE_GT(form.pvPage->zoomFactor(), fitted);
        // Fit Page returns to fit mode after zooming in, so the zoom-out below starts from the
        // fitted scale.
        form.actFitPage->trigger();
        QCOMPARE(form.pvPage->zoomMode(), PageView::ZoomMode::FitInView);
        QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE_LT(form.pvPage->zoomFactor(), fitted);
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }

    void exportSavesAndOpens_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("new file") << false << false;
        QTest::newRow("over an existing file") << true << false;
        // The four rows cross a file already present or not with a save that goes ahead or is
        // cancelled.
        QTest::newRow("cancelled") << false << true;
        QTest::newRow("cancelled over an existing file") << true << true;
    }

    void exportSavesAndOpens()
    {
        QFETCH(bool, existing);
        QFETCH(bool, cancel);
        const auto dm = preparedModule();
        Saving saving;
        // The initial folder is the test's own, so the offered path is that folder plus the
        // suggested name.
        dm->SaveDialogInitialDir = saving.dir.path();
        const QString path = saving.dir.filePath(QStringLiteral("Картка.pdf"));
        if (existing) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old document");
        }
        // An empty answer stands for Cancel in the file chooser.
        saving.answer = cancel ? QString() : path;
        TfrmPreview form(reports().rptRegCard, *dm, {ErrorDlg, WarningDlg});
        form.show();
        // The trigger returns only after choosing, writing and opening, all through the recording
        // seams.
        form.actExport->trigger();

        QCOMPARE(saving.offered, path);
        QVERIFY(saving.errors.isEmpty());
        QVERIFY(form.isVisible());
        if (cancel) {
            QVERIFY(saving.opened.isEmpty());
            // Cancelling leaves the folder as it was: old bytes where a file existed, nothing
            // where none did.
            QCOMPARE(QFile::exists(path), existing);
            QCOMPARE(fileBytes(path), existing ? QByteArray("old document") : QByteArray());
        } else {
            QCOMPARE(saving.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
            // The PDF signature shows the old bytes were replaced by a new document.
            QVERIFY(fileBytes(path).startsWith("%PDF-"));
        }
        // For example, an existing file kept by a cancel counts 1 and a cancelled new file counts
        // 0; any leftover temporary file would add one more.
        QCOMPARE(QDir(saving.dir.path()).entryList(QDir::Files).size(),
                 existing || !cancel ? 1 : 0);
    }

    void unwritableFolderIsReportedAndChangesNothing()
    {
        const auto dm = preparedModule();
        Saving saving;
        const QString path = saving.dir.filePath(QStringLiteral("Картка.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old document");
        old.close();
        saving.answer = path;
        TfrmPreview form(reports().rptRegCard, *dm, {ErrorDlg, WarningDlg});
        form.show();
        {
            // Write rights are taken away only while the export runs; the end of the block ends
            // locked's lifetime.
            const NoWriteRights locked(saving.dir.path());
            form.actExport->trigger();
        }
        QCOMPARE(saving.errors.size(), 1);
        QVERIFY2(saving.errors.first().contains("Немає дозволу на запис"),
                 qPrintable(saving.errors.first()));
        QVERIFY(saving.opened.isEmpty());
        QVERIFY(form.isVisible());
        // The old file keeps its bytes, and the folder has no other file left beside it.
        QCOMPARE(fileBytes(path), QByteArray("old document"));
        QCOMPARE(QDir(saving.dir.path()).entryList(QDir::Files), QStringList{"Картка.pdf"});
    }

    void saveDialogStartsWhereItCanWrite_data()
    {
        QTest::addColumn<bool>("programWritable");
        QTest::addColumn<bool>("documentsExist");
        QTest::addColumn<QString>("offered"); // "program", "documents" or "home"
        QTest::newRow("program folder writable") << true << true << "program";
        QTest::newRow("program folder read-only") << false << true << "documents";
        // Never a folder the dialog would have to call missing, nor the working folder.
        QTest::newRow("read-only, no documents folder") << false << false << "home";
    }

    void saveDialogStartsWhereItCanWrite()
    {
        QFETCH(bool, programWritable);
        QFETCH(bool, documentsExist);
        QFETCH(QString, offered);
        QTemporaryDir program;
        QTemporaryDir home;
        // HOME is saved here and put back before the comparison, so a failed comparison does not
        // carry the temporary home into later tests.
        const QByteArray realHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documentsExist) {
            QVERIFY(QDir().mkpath(documents));
            // Open to the ordinary user the test becomes when it runs as root.
            QFile::setPermissions(home.path(), QFile::Permissions(0x7755));
            QFile::setPermissions(documents, QFile::Permissions(0x7777));
        }
        QString chosen;
        if (programWritable) {
            // The program folder stays writable here; the other branch locks it only for the one
            // call.
            chosen = PdfSaving::initialFolder(program.path());
        } else {
            const NoWriteRights locked(program.path());
            chosen = PdfSaving::initialFolder(program.path());
        }
        qputenv("HOME", realHome);
        // Maps the row's word to a path: program, documents, or home when neither can be used.
        const QString expected = offered == "program"     ? program.path()
                                 : offered == "documents" ? documents
                                                          : home.path();
        QCOMPARE(chosen, expected);
    }

    void printingPaintsOnTheChosenPrinter()
    {
        const auto dm = preparedModule();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(printCardToFile(*dm, path));
        // A file is written as saving writes it: the protected document on A4.
        const QString info = QString::fromUtf8(DocumentProbe::runTool("pdfinfo", {path}));
        QVERIFY2(info.contains("(A4)"), qPrintable(info));
        // The printed file must be encrypted, as saving writes it.
        QVERIFY2(info.contains(QRegularExpression("Encrypted:\\s+yes")), qPrintable(info));
    }

    void printingToAFileOnAFullDiskKeepsTheOldFile()
    {
        SmallDisk disk(32);
        // Without its own small file system the test cannot fill a disk, so it is skipped.
        if (!disk.isValid())
            QSKIP("mounting a file system of the test's own needs root");
        const auto dm = preparedModule();
        Saving saving;
        const QString path = disk.filePath(QStringLiteral("printed.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old document");
        old.close();
        QVERIFY(printCardToFile(*dm, path));
        // A single error that ends with the full-disk sentence.
        QCOMPARE(saving.errors.size(), 1);
        QVERIFY2(saving.errors.first().endsWith("На диску бракує місця."),
                 qPrintable(saving.errors.first()));
        QCOMPARE(fileBytes(path), QByteArray("old document"));
        // Hidden files are listed too, so a leftover temporary file beside the kept one would fail
        // the test.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"printed.pdf"});
    }

    // A print service that takes the connection and never answers: the preview opens at once,
    // and the print tool says why it cannot print, waiting for the service once in a print flow
    // instead of for minutes at every window.
    void silentPrintServiceHoldsNothingAndIsTold()
    {
        SilentPrintService service;
        QVERIFY(service.isListening());
        const auto dm = preparedModule();
        Saving saving;
        bool dialogShown = false;
        // Only records whether the printer dialog was reached, and declines printing.
        TfrmPreview::seams().choosePrinter = [&dialogShown](QPrinter &) {
            dialogShown = true;
            return false;
        };
        QElapsedTimer clock;
        clock.start();
        for (const ReportTemplate *document : {&reports().rptInstruction, &reports().rptRegCard}) {
            // Restarted for each window, so each must show within a second; after the loop the
            // clock counts from the second window's start, its print press included.
            clock.restart();
            TfrmPreview form(*document, *dm, {ErrorDlg, WarningDlg});
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QCOMPARE_LT(clock.elapsed(), 1000);
            QCOMPARE(form.pvPage->pageCount(), 1);
            QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
        }
        TfrmPreview::seams().choosePrinter = nullptr;
        QCOMPARE_LT(clock.elapsed(), 1000); // the second preview trusted the first's silence
        // With the service silent, the printer choice never opens.
        QVERIFY(!dialogShown);
        const QString told = "Служба друку не відповідає, тому надрукувати документ зараз не "
                             "вдасться.\nЙого можна зберегти у PDF і надрукувати пізніше.";
        // One message per print press, the same text both times.
        QCOMPARE(saving.errors, (QStringList{told, told}));
    }

    // The print dialog's "print to file" browser is a file dialog that would remember its
    // folder in the toolkit's settings every Qt program of the user shares: while the print
    // dialog is up, those settings are set aside.
    void printDialogKeepsTheToolkitsSettingsAside()
    {
        const auto dm = preparedModule();
        // A fake answer with an empty printer list lets the print dialog open with no print
        // service.
        PrintService::setSource([] {
            return PrintService::Printers{PrintService::Answer::Printers, {}};
        });
        TfrmPreview form(reports().rptRegCard, *dm, {ErrorDlg, WarningDlg});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QString settingsWhileUp;
        bool dialogUp = false;
        // Queued before Ctrl+P, so it runs inside the print dialog's modal loop while the dialog
        // is up.
        QTimer::singleShot(0, &form, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            dialogUp = qobject_cast<QPrintDialog *>(dialog) != nullptr;
            // The file name QSettings would use for the toolkit's settings at that moment.
            settingsWhileUp =
                QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
            if (dialog)
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
        // Cleared so later tests ask the default source.
        PrintService::setSource({});
        QVERIFY(dialogUp);
        const QString usual =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY2(!settingsWhileUp.startsWith(usual), qPrintable(settingsWhileUp));
        // Once the dialog closes, the toolkit's settings are back in the usual folder.
        QVERIFY(QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
                    .fileName()
                    .startsWith(usual));
    }

    // Asking the service before the print dialog may take a while: the hourglass says so.
    void printAsksTheServiceUnderTheHourglass()
    {
        const auto dm = preparedModule();
        Qt::CursorShape whileAsking = Qt::ArrowCursor;
        // Reads the override cursor at the moment the service is asked.
        PrintService::setSource([&whileAsking] {
            if (QApplication::overrideCursor())
                whileAsking = QApplication::overrideCursor()->shape();
            return PrintService::Printers{PrintService::Answer::Printers, {}};
        });
        // Declining here keeps the print dialog shut, so only the asking is measured.
        TfrmPreview::seams().choosePrinter = [](QPrinter &) { return false; };
        TfrmPreview form(reports().rptRegCard, *dm, {ErrorDlg, WarningDlg});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
        TfrmPreview::seams().choosePrinter = nullptr;
        PrintService::setSource({});
        QCOMPARE(whileAsking, Qt::WaitCursor);
        // The hourglass is gone after the print flow ends.
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(tst_TfrmPreview)
#include "tst_TfrmPreview.moc"
