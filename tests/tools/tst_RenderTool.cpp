/*
 * Runs the render tool as a separate program and checks its results: a card rendered to PNG,
 * templates rendered to PDF with or without protection, and the exit codes and error text for bad
 * arguments. Every run goes through render, which starts the program at the compiled-in
 * KADO_RENDER_TOOL path with its display variables removed and returns the exit code and standard
 * error. Output files go into m_dir, and the record comes from the fixture file in m_record.
 */
#include "tests/support/DocumentProbe.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_RenderTool : public QObject {
    Q_OBJECT

private:
    // One finished run of the tool: its exit code, and everything it wrote to standard error.
    struct Run {
        int exitCode;
        QString errors;
    };
    static Run render(const QStringList &arguments)
    {
        // As on a machine with no display, and with no platform chosen by the caller.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removing these leaves the tool no display and no platform plugin from the caller's
        // environment, so a tool that needs a display fails these tests.
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(KADO_RENDER_TOOL), arguments);
        // Waits up to 120000 ms, which is two minutes, for the tool to finish.
        tool.waitForFinished(120000);
        // Standard error is decoded as UTF-8 so mistakesAreReported can search it for the expected
        // message.
        return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
    }

    // Lives as long as the test object and is removed with it, so every rendered file is
    // temporary.
    QTemporaryDir m_dir;
    // The path is joined at compile time from the fixtures directory macro and a string literal.
    const QString m_record = QStringLiteral(KADO_TEST_FIXTURES "/card-record.json");

private slots:
    void cardAsImageCarriesItsBarcodes()
    {
        const QString out = m_dir.filePath("card.png");
        QCOMPARE(render({"--template", "rptRegCard", "--record", m_record, "--out", out}).exitCode,
                 0);
        const QImage page(out);
        QCOMPARE(page.width(), 2480); // 210 mm at 300 dpi
        // The decoder reads the EAN-13 codes from the rendered page, and the test passes if any of
        // them is this one.
        QVERIFY(DocumentProbe::decodeEan13(page).contains("1201234567898"));
    }

    void documentsAsPdf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unprotected");
        // The third row renders the same card template as the first, this time with --unprotected.
        QTest::newRow("card") << "rptRegCard" << false;
        QTest::newRow("inventory") << "rptOther" << false;
        QTest::newRow("card, unprotected") << "rptRegCard" << true;
    }

    void documentsAsPdf()
    {
        QFETCH(QString, name);
        QFETCH(bool, unprotected);
        // The file name comes from the template name, so both card rows write the same file, and
        // the later row overwrites it.
        const QString out = m_dir.filePath(name + ".pdf");
        QStringList arguments{"--template", name, "--record", m_record, "--out", out};
        if (unprotected)
            arguments << "--unprotected";
        QCOMPARE(render(arguments).exitCode, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        // A protected PDF must contain an encryption dictionary (/Encrypt), and an unprotected one
        // must not.
        QCOMPARE(pdf.contains("/Encrypt"), !unprotected);
    }

    void mistakesAreReported_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString out = QDir::temp().filePath("kado-render-unused.pdf");
        // Each row gives the arguments, the exit code and a text that standard error must contain;
        // here, with no arguments, the code is 2 and the message names --template.
        QTest::newRow("nothing given") << QStringList{} << 2 << "--template";
        QTest::newRow("unknown template")
            << QStringList{"--template", "rptNone", "--record", m_record, "--out", out} << 1
            << "unknown template";
        QTest::newRow("missing record")
            << QStringList{"--template",        "rptRegCard", "--record",
                           "/nonexistent.json", "--out",      out}
            << 1 << "cannot be read";
        QTest::newRow("unwritable output")
            << QStringList{"--template", "rptRegCard", "--record",
                           m_record,     "--out",      "/nonexistent/dir/card.pdf"}
            << 1 << "cannot be written";
    }

    void mistakesAreReported()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Run run = render(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // If the message is missing, the whole error output is printed as the failure message.
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    }
};

QTEST_MAIN(tst_RenderTool)
#include "tst_RenderTool.moc"
