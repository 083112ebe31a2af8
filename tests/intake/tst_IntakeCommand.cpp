// kado-intake as a clerk runs it: its command line, its table on standard output or in a file,
// its summary and its exit status.
#include "tests/intake/IntakeFixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one run; status keeps -1 when the tool did not finish in time or ended abnormally, so
// a hang or a crash fails every status comparison.
struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// Starts the built tool (its path comes from KADO_INTAKE) and waits up to 120000 ms; on a timeout
// it returns at once with status -1 and empty output, without reading either stream.
Run intake(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KADO_INTAKE), arguments);
    Run run;
    if (!process.waitForFinished(120000))
        return run;
    // The exit code counts only after a normal exit; a crash maps to -1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    // Standard error is decoded as UTF-8 so that the Ukrainian messages can be matched with
    // QString::contains.
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The table must start with a UTF-8 byte-order mark and these columns; the trailing comma lets
// further columns follow without changing the test.
const QByteArray kHeader = "\xEF\xBB\xBF"
                           "File,Page,RegNum,TerPlace,PlaceName,EONID,SchoolName,BirthDay,DocType,";

} // namespace

class tst_IntakeCommand : public QObject {
    Q_OBJECT

private slots:
    void answersHelpAndVersionWithoutReading()
    {
        const Run version = intake({"--version"});
        QCOMPARE(version.status, 0);
        QVERIFY2(version.out.contains("kado-intake"), version.out.constData());
        const Run help = intake({"--help"});
        QCOMPARE(help.status, 0);
        // Help must name both --csv and --jobs.
        QVERIFY(help.out.contains("--csv") && help.out.contains("--jobs"));
    }

    void wrongCommandLineIsStatusTwo_data()
    {
        // Each row is a bad command line and a fragment that standard error must contain: no
        // input, an option the tool does not know, and a --jobs value that is not a number.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("told");
        QTest::newRow("nothing to read") << QStringList() << "Не вказано";
        QTest::newRow("unknown option") << QStringList{"--colour", "x.pdf"} << "colour";
        QTest::newRow("jobs not a number") << QStringList{"--jobs", "два", "x.pdf"} << "--jobs";
    }

    void wrongCommandLineIsStatusTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, told);
        const Run run = intake(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(told), qPrintable(run.err));
    }

    // A card and a missing file: the card's row in the table, on standard output and in the
    // file alike; the missing file named on standard error, and the status says a file was not
    // read.
    void tableSummaryAndStatus()
    {
        QTemporaryDir folder;
        const auto dm = preparedModule(intakeCandidates()[1].second);
        // A registration card is drawn from the second intake candidate and saved as a PNG; the
        // folder itself, not the file, is passed, so the tool must find the card inside it.
        QVERIFY(pageImage(*dm, reports().rptRegCard).save(folder.filePath("card.png")));
        const QString missing = folder.filePath("missing.pdf");
        const Run shown = intake({folder.path(), missing, "--jobs", "1"});
        // Status 2 even though the card was read: one input could not be read.
        QCOMPARE(shown.status, 2);
        QVERIFY2(shown.out.startsWith(kHeader), shown.out.left(120).constData());
        const QList<QByteArray> lines = shown.out.split('\n');
        QVERIFY2(lines.value(1).contains(",9876543210,"), lines.value(1).constData());
        QVERIFY2(shown.err.contains(missing) && shown.err.contains("карток: 1"),
                 qPrintable(shown.err));

        const QString table = folder.filePath("table.csv");
        const Run written = intake({folder.filePath("card.png"), "--csv", table});
        QCOMPARE(written.out, QByteArray());
        QFile file(table);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith(kHeader));
        // With --csv nothing goes to standard output, and the file's row must equal byte for byte
        // the row printed before.
        QCOMPARE(bytes.split('\n').value(1), lines.value(1));
        // Either status is accepted here.
        QVERIFY(written.status == 0 || written.status == 1);
    }
};

QTEST_MAIN(tst_IntakeCommand)
#include "tst_IntakeCommand.moc"
