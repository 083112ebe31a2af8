#include "preview/TfrmPreview.h"

#include "preview/PdfSaving.h"
#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"
#include "tests/support/WriteRights.h"
#include "ui/TfrmDoalog.h"

#include <QAction>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>

namespace {

using DocumentProbe::fileBytes;

// The save dialog answered with a path in a folder of the test's own, the viewer and the
// message dialog recorded.
struct Saving {
    QTemporaryDir dir;
    QString answer;     // what the save dialog returns; empty cancels
    QString offered;    // what it offered
    QList<QUrl> opened; // what the viewer was asked to open
    QStringList errors; // the error messages shown

    Saving()
    {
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
            return int(TfrmDoalog::ResultOk);
        };
    }
    ~Saving()
    {
        PdfSaving::seams() = {};
        TfrmDoalog::seams().respond = nullptr;
    }
};

} // namespace

// The preview window over the real renderer: what it shows, its toolbar, and saving from it.
class tst_TfrmPreview : public QObject {
    Q_OBJECT

private slots:
    void windowShowsTheWholePage_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("title");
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
        TfrmPreview form(*reports().named(templateName), *dm, {ErrorDlg, WarningDlg});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), title);
        QVERIFY(form.isModal());
        QCOMPARE(form.pvPage->pageCount(), 1);
        QCOMPARE(form.pvPage->zoomMode(), QPrintPreviewWidget::FitInView);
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
        for (QAction *action : form.tbPreview->actions())
            if (!action->isSeparator())
                tools << action;
        QCOMPARE(tools.size(), 6);
        QAction *tool = tools.at(index);
        QCOMPARE(tool->shortcut(), keys);
        // Hints in Ukrainian: Cyrillic letters, and the keys named.
        QVERIFY(tool->toolTip().contains(QRegularExpression("[А-Яа-яІіЇїЄєҐґ]{4}")));
        QVERIFY(!tool->text().isEmpty());
    }

    void zoomToolsChangeTheScaleAndFitReturns()
    {
        const auto dm = preparedModule();
        TfrmPreview form(reports().rptRegCard, *dm, {ErrorDlg, WarningDlg});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const qreal fitted = form.pvPage->zoomFactor();
        QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE_GT(form.pvPage->zoomFactor(), fitted);
        form.actFitPage->trigger();
        QCOMPARE(form.pvPage->zoomMode(), QPrintPreviewWidget::FitInView);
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
        QTest::newRow("cancelled") << false << true;
        QTest::newRow("cancelled over an existing file") << true << true;
    }

    void exportSavesAndOpens()
    {
        QFETCH(bool, existing);
        QFETCH(bool, cancel);
        const auto dm = preparedModule();
        Saving saving;
        dm->SaveDialogInitialDir = saving.dir.path();
        const QString path = saving.dir.filePath(QStringLiteral("Картка.pdf"));
        if (existing) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old document");
        }
        saving.answer = cancel ? QString() : path;
        TfrmPreview form(reports().rptRegCard, *dm, {ErrorDlg, WarningDlg});
        form.show();
        form.actExport->trigger();

        QCOMPARE(saving.offered, path);
        QVERIFY(saving.errors.isEmpty());
        QVERIFY(form.isVisible());
        if (cancel) {
            QVERIFY(saving.opened.isEmpty());
            QCOMPARE(QFile::exists(path), existing);
            QCOMPARE(fileBytes(path), existing ? QByteArray("old document") : QByteArray());
        } else {
            QCOMPARE(saving.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
            QVERIFY(fileBytes(path).startsWith("%PDF-"));
        }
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
            const NoWriteRights locked(saving.dir.path());
            form.actExport->trigger();
        }
        QCOMPARE(saving.errors.size(), 1);
        QVERIFY2(saving.errors.first().contains("Немає дозволу на запис"),
                 qPrintable(saving.errors.first()));
        QVERIFY(saving.opened.isEmpty());
        QVERIFY(form.isVisible());
        QCOMPARE(fileBytes(path), QByteArray("old document"));
        QCOMPARE(QDir(saving.dir.path()).entryList(QDir::Files), QStringList{"Картка.pdf"});
    }

    void saveDialogStartsWhereItCanWrite_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("program folder writable") << true;
        QTest::newRow("program folder read-only") << false;
    }

    void saveDialogStartsWhereItCanWrite()
    {
        QFETCH(bool, writable);
        QTemporaryDir program;
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (writable) {
            QCOMPARE(PdfSaving::initialFolder(program.path()), program.path());
        } else {
            const NoWriteRights locked(program.path());
            QCOMPARE(PdfSaving::initialFolder(program.path()), documents);
        }
    }

    void printingPaintsOnTheChosenPrinter()
    {
        const auto dm = preparedModule();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        TfrmPreview::seams().choosePrinter = [&path](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
        TfrmPreview form(reports().rptRegCard, *dm, {ErrorDlg, WarningDlg});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
        TfrmPreview::seams().choosePrinter = nullptr;
        QVERIFY(fileBytes(path).contains("/MediaBox [0 0 595"));
    }
};

QTEST_MAIN(tst_TfrmPreview)
#include "tst_TfrmPreview.moc"
