/*
 * Prints the registration card and another report through printReport to a PDF file written by
 * QPrinter. It then checks that the file's text holds each report's heading and that its media box
 * starts at 595 points wide, the width of A4 paper.
 */
#include "preview/ReportPrinting.h"
#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

// The printer path paints the same page: printed to a PDF file by the printing system's
// own writer, the card keeps its texts and its paper.
class tst_ReportPrinting : public QObject {
    Q_OBJECT

private slots:
    void printedPageMatchesTheTemplate_data()
    {
        QTest::addColumn<bool>("card");
        QTest::addColumn<QString>("text");
        QTest::newRow("card") << true << "Реєстраційна картка № 0123456789";
        QTest::newRow("inventory") << false << "Контрольно-інформаційний лист";
    }

    void printedPageMatchesTheTemplate()
    {
        QFETCH(bool, card);
        QFETCH(QString, text);
        const auto dm = preparedModule();
        const ReportTemplate &report = card ? reports().rptRegCard : reports().rptOther;
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
        // reportSources gathers the prepared module's data for the chosen template before
        // painting.
        printReport(report, reportSources(*dm, report), printer);

        QFile file(printer.outputFileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        // simplified collapses runs of whitespace, so a heading split differently in the PDF's
        // text still matches.
        QVERIFY(DocumentProbe::pdfText(pdf).simplified().contains(text));
        QVERIFY(pdf.contains("/MediaBox [0 0 595"));
    }
};

QTEST_MAIN(tst_ReportPrinting)
#include "tst_ReportPrinting.moc"
