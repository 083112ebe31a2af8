#include "preview/TfrmPreview.h"
#include "ui/TfrmDoalog.h"

#include "platform/PrintService.h"
#include "platform/PrinterRule.h"
#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"

#include <QAction>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString kQueue = QStringLiteral("KadoPDF");

void writeText(const QString &path, const QString &text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

bool isWholePdf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
}

// The PDF files cups-pdf has written for the user running the test.
QStringList printedFiles()
{
    const QDir out(QDir::home().filePath(QStringLiteral("PDF")));
    QStringList files;
    for (const QString &name : out.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        files << out.filePath(name);
    return files;
}

} // namespace

// A CUPS scheduler of the test's own (its own folders, reached only through its own socket)
// with a CUPS-PDF queue: the card goes through the preview's print button onto a real print
// queue, and what comes out of the queue still scans as the card's barcodes.
class tst_CupsQueue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")})
                .isEmpty())
            QSKIP("cupsd is not installed");
        QVERIFY(m_root.isValid());
        // The scheduler's filters run as its unprivileged user and must reach these folders.
        QFile::setPermissions(m_root.path(), QFile::permissions(m_root.path()) | QFile::ReadOther
                                                 | QFile::ExeOther);
        const QDir root(m_root.path());
        for (const char *folder : {"etc", "spool", "tmp", "cache", "state", "log"})
            QVERIFY(root.mkpath(QString::fromLatin1(folder)));
        // The filters write their intermediate files here as the scheduler's user.
        QFile::setPermissions(root.filePath(QStringLiteral("tmp")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                  | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                  | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
        m_socket = root.filePath(QStringLiteral("cupsd.sock"));
        writeText(root.filePath(QStringLiteral("cupsd.conf")),
                  QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nLogLevel warn\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                 "  </Limit>\n</Policy>\n")
                      .arg(m_socket));
        writeText(root.filePath(QStringLiteral("cups-files.conf")),
                  QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                 "CacheDir %1/cache\nStateDir %1/state\n"
                                 "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                 "PageLog %1/log/page_log\nServerBin /usr/lib/cups\n"
                                 "DataDir /usr/share/cups\n")
                      .arg(m_root.path()));
        qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
        m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"),
                       root.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                       root.filePath(QStringLiteral("cups-files.conf"))});
        QVERIFY(m_cupsd.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_socket), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(run(QStringLiteral("lpstat"), {QStringLiteral("-r")}) == 0, 20000);
    }

    void cleanupTestCase()
    {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        for (const QString &file : m_printed)
            QFile::remove(file);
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
        if (withQueue)
            addQueue();
        const PrintService::Printers printers = PrintService::askAndRoute();
        QCOMPARE(printers.answer, PrintService::Answer::Printers);
        QCOMPARE(printers.names.contains(kQueue), withQueue);
        QCOMPARE(PrinterRule::mustAskAboutPrinter(printers.names), !withQueue);
    }

    void cardPrintedOnTheQueueScans()
    {
        addQueue();
        const auto dm = preparedModule();
        const QStringList before = printedFiles();
        QString preselected;
        TfrmPreview::seams().choosePrinter = [&preselected](QPrinter &printer) {
            preselected = printer.printerName();
            return true;
        };
        TfrmPreview form(reports().rptRegCard, *dm, {ErrorDlg, WarningDlg});
        form.actPrint->trigger();
        TfrmPreview::seams().choosePrinter = nullptr;
        QCOMPARE(preselected, kQueue); // the default queue comes chosen

        QTRY_VERIFY_WITH_TIMEOUT(printedFiles().size() > before.size(), 90000);
        for (const QString &file : printedFiles())
            if (!before.contains(file))
                m_printed << file;
        QCOMPARE(m_printed.size(), 1);
        // cups-pdf creates the file first and fills it when the job's conversion ends.
        QTRY_VERIFY_WITH_TIMEOUT(isWholePdf(m_printed.first()), 90000);
        const QString page = m_root.filePath(QStringLiteral("printed"));
        QCOMPARE(run(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), m_printed.first(), page}),
                 0);
        QStringList scanned = DocumentProbe::decodeEan13(QImage(page + QStringLiteral(".png")));
        QStringList expected;
        for (const char *name :
             {"BarCode12", "BarCode13", "BarCode15", "BarCode17", "BarCode18", "BarCode19"})
            expected << dm->RegCardVariables.text(QString::fromLatin1(name));
        std::sort(scanned.begin(), scanned.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(scanned, expected);
    }

private:
    int run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    void addQueue()
    {
        QCOMPARE(run(QStringLiteral("lpadmin"),
                     {QStringLiteral("-p"), kQueue, QStringLiteral("-E"), QStringLiteral("-v"),
                      QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                      QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")}),
                 0);
        QCOMPARE(run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kQueue}), 0);
    }

    QTemporaryDir m_root;
    QString m_socket;
    QProcess m_cupsd;
    QStringList m_printed;
};

QTEST_MAIN(tst_CupsQueue)
#include "tst_CupsQueue.moc"
