// kado-render: renders one document template, for a record given as JSON or for the empty
// record, to a PDF or a 300-dpi PNG of one page. How we look at a template or a document's text
// while editing it, and how anyone checks a card.
#include "data/TDM.h"
#include "documents/PageImage.h"
#include "documents/PdfExport.h"
#include "documents/Reports.h"
#include "platform/FontSubstitutes.h"
#include "tools/render/RecordFile.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kPngDpi = 300;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error((path + QStringLiteral(": cannot be written")).toStdString());
}

} // namespace

int main(int argc, char *argv[])
{
    // A command-line tool: it draws into images and PDFs, never on a screen, so it needs no
    // display. A platform the caller names is still honoured.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders a document template, for a record or without one, to PDF or PNG."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("template"),
                      QStringLiteral("rptRegCard, rptOther, rptInstruction, rptKADOState, "
                                     "rptSickList, rptSchoolBlank, rptUmoviVstup or rptZahist."),
                      QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("record"),
                      QStringLiteral("The record as JSON; without it the record is empty."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("page"),
                      QStringLiteral("The page a PNG shows, from 1 (the first by default)."),
                      QStringLiteral("N"), QStringLiteral("1")});
    parser.addOption(
        {QStringLiteral("out"), QStringLiteral("FILE.pdf or FILE.png."), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("unprotected"),
                      QStringLiteral("Write the PDF without the print-only protection.")});
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));
    if (!parser.isSet(QStringLiteral("template")) || out.isEmpty()) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }

    try {
        installFontSubstitutes();
        TDM dm;
        dm.openAllTables();
        if (parser.isSet(QStringLiteral("record")))
            loadRecordFile(dm, parser.value(QStringLiteral("record")));
        Reports reports;
        reports.putYear(dm.RegYear);
        const ReportTemplate *report = reports.named(parser.value(QStringLiteral("template")));
        if (!report)
            throw std::runtime_error("unknown template; see --help for the names");
        openReportTables(dm, *report);
        const ReportSources data = reportSources(dm, *report);
        if (out.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
            const int page = parser.value(QStringLiteral("page")).toInt();
            if (page < 1 || page > report->pageCount(data))
                throw std::runtime_error("no such page");
            if (!renderPageImage(*report, data, kPngDpi, page - 1).save(out))
                throw std::runtime_error(
                    (out + QStringLiteral(": cannot be written")).toStdString());
        } else {
            QByteArray pdf = renderPdf(*report, data);
            if (!parser.isSet(QStringLiteral("unprotected")))
                pdf = protectPdf(pdf, pdfOwnerPassword());
            writeFile(out, pdf);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "kado-render: %s\n", e.what());
        return 1;
    }
    return 0;
}
