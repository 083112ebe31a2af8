/*
 * Starts the built program at the path KADO_PROGRAM gives, once per row of answers_data, with its
 * version or help option and no display in its environment. Each run must end normally with code
 * 0, print the expected first line and write the expected number of newlines.
 */
#include <QProcess>
#include <QTest>

// The program as a person starts it from a terminal: the answers need no display.
class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("firstLine");
        // lines counts newline characters, not text lines: a one-line version answer that ends in
        // a newline counts 1.
        QTest::addColumn<int>("lines");
        QTest::newRow("--version") << "--version"
                                   << "kado 1.0.0.4" << 1;
        QTest::newRow("-v") << "-v"
                            << "kado 1.0.0.4" << 1;
        QTest::newRow("--help") << "--help"
                                << "Використання: kado [параметри]" << 6;
        QTest::newRow("-h") << "-h"
                            << "Використання: kado [параметри]" << 6;
    }

    void answers()
    {
        QFETCH(QString, argument);
        QFETCH(QString, firstLine);
        QFETCH(int, lines);
        QProcess kado;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With all three display variables removed, the answers must come from a process that
        // reaches no screen.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        kado.setProcessEnvironment(environment);
        kado.start(KADO_PROGRAM, {argument});
        QVERIFY(kado.waitForFinished(30000));
        QCOMPARE(kado.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kado.exitCode(), 0);
        const QString output = QString::fromUtf8(kado.readAllStandardOutput());
        QCOMPARE(output.section('\n', 0, 0), firstLine);
        QCOMPARE(output.count('\n'), lines);
    }
};

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
