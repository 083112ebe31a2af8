#pragma once

// A data module with the sample record of tests/fixtures/card-record.json, changed as a test
// needs and prepared as the print flow prepares it.

#include "data/TDM.h"
#include "documents/PageImage.h"
#include "documents/PdfExport.h"
#include "documents/Reports.h"
#include "platform/FontSubstitutes.h"
#include "tools/render/RecordFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

inline QJsonObject sampleRecord()
{
    QFile file(QStringLiteral(KADO_TEST_FIXTURES "/card-record.json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline std::unique_ptr<TDM> preparedModule(const QJsonObject &changes = {})
{
    installFontSubstitutes();
    auto dm = std::make_unique<TDM>();
    dm->openAllTables();
    QJsonObject record = sampleRecord();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        record.insert(it.key(), it.value());
    applyRecord(*dm, record);
    return dm;
}

constexpr int kScanDpi = 300;

// The templates every test renders; read once per test program, as the program reads them once.
inline const Reports &reports()
{
    static const Reports set;
    return set;
}

inline QImage pageImage(const TDM &dm, const ReportTemplate &report)
{
    return renderPageImage(report, reportSources(dm, report), kScanDpi);
}

inline QByteArray pagePdf(const TDM &dm, const ReportTemplate &report)
{
    return renderPdf(report, reportSources(dm, report));
}

// The key of the row whose text field is longest, over the rows the table shows: the worst
// real record a template must hold.
inline QVariant longestRow(MemTable &table, const QString &textField, const QString &keyField)
{
    QVariant key;
    qsizetype longest = -1;
    for (table.first(); !table.eof(); table.next()) {
        const qsizetype length = table.value(textField).toString().size();
        if (length > longest) {
            longest = length;
            key = table.value(keyField);
        }
    }
    return key;
}
