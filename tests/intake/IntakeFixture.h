/*
 * Supplies what the intake tests need: scanner damage applied to a rendered card, the field values
 * a record's card must read back as, the records to try, and a file writer. spoiled takes a 300
 * dpi page and returns a turned, flipped, rescaled, blurred or noisy copy. expectedFields reads
 * the same record and lookup tables the card was printed from, so an expected value never comes
 * from the barcodes themselves. A test renders a candidate from intakeCandidates, spoils the page,
 * reads it back and compares the result with expectedFields.
 */
#pragma once

// Cards as the regional centre's scanner gives them: rendered by the program's own renderer at
// 300 dpi and then spoiled in memory as paper and scanners spoil them.
#include "data/TDM.h"
#include "data/TableFields.h"
#include "tests/support/CardFixture.h"
#include "tests/support/ExitStatus.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPainter>
#include <QRandomGenerator>
#include <QTransform>

// One test row per kind of damage; Q_DECLARE_METATYPE lets a value travel in a QTest data column.
enum class Spoil {
    None,
    Turned2,
    TurnedBack3,
    UpsideDown,
    At200Dpi,
    At200DpiTurned2,
    Blurred,
    NoiseAndBorder
};
Q_DECLARE_METATYPE(Spoil)

inline QImage spoiled(const QImage &page, Spoil how)
{
    // Turning the page grows its bounding box, so the sheet takes that larger size and starts
    // white, leaving the uncovered corners like blank paper; the page is then drawn turned about
    // the sheet's centre with smooth sampling.
    const auto turned = [&page](double degrees) {
        const QTransform turn = QTransform().rotate(degrees);
        QImage sheet(page.transformed(turn).size(), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(sheet.width() / 2.0, sheet.height() / 2.0);
        painter.rotate(degrees);
        painter.drawImage(QPointF(-page.width() / 2.0, -page.height() / 2.0), page);
        return sheet;
    };
    switch (how) {
    case Spoil::None:
        return page;
    case Spoil::Turned2:
        return turned(2);
    case Spoil::TurnedBack3:
        return turned(-3);
    case Spoil::UpsideDown:
        // Mirroring both ways is a 180° turn, as when a card is fed upside down.
        return page.mirrored(true, true);
    case Spoil::At200Dpi:
        // Two thirds of the size is 200 dpi out of 300: a 2480 x 3508 page becomes 1653 x 2339,
        // each side rounded.
        return page.scaled(page.size() * 2 / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    case Spoil::At200DpiTurned2: // where zbar has read a symbol both as itself and as another
        return spoiled(spoiled(page, Spoil::At200Dpi), Spoil::Turned2);
    case Spoil::Blurred: // a scanner out of focus: every edge smeared over about two pixels
        // Halving and then restoring keeps the page's size and only loses detail.
        return page.scaled(page.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .scaled(page.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    case Spoil::NoiseAndBorder: {
        // The noise and the border go onto a greyscale copy.
        QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
        // A fixed seed gives the same noise on every run, so a failing row can be repeated.
        QRandomGenerator random(2014);
        for (int y = 0; y < grey.height(); ++y) {
            uchar *row = grey.scanLine(y);
            // Each pixel moves by an offset from -30 to +30 (bounded(61) gives 0 to 60, less 30)
            // and is then clamped: 250 with +20 becomes 255, and 10 with -25 becomes 0.
            for (int x = 0; x < grey.width(); ++x)
                row[x] = uchar(qBound(0, int(row[x]) + int(random.bounded(61)) - 30, 255));
        }
        QPainter painter(&grey);
        // The 60-pixel pen is centred on the image's edge, so about half of it falls outside and a
        // dark band roughly 30 pixels wide runs round the page.
        painter.setPen(QPen(Qt::black, 60));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(grey.rect());
        return grey;
    }
    }
    // Reached only for a value outside the enumeration, which gets the page back unchanged.
    return page;
}

// What the card of the record must read back as, from the record and the tables, not from the
// symbols.
inline QMap<QString, QString> expectedFields(const TDM &dm)
{
    // Every value comes from the current record of mdStudent or from a lookup keyed by one of its
    // fields.
    const MemTable &s = dm.mdStudent;
    const auto text = [&s](const QString &field) { return s.value(field).toString(); };
    QMap<QString, QString> f;
    f["RegNum"] = text(Student::RegNum);
    f["TerPlace"] = text(Student::TerPlace);
    f["PlaceName"] =
        dm.mdKOATUU.lookupAnyRow(Koatuu::TerID, s.value(Student::TerPlace), Koatuu::TerAddress)
            .toString();
    const int category = s.value(Student::RegType).toInt();
    // Only categories 101 and 104 get the school's fields; for any other category the keys are
    // absent, and value() on the map then gives an empty string.
    if (category == 101 || category == 104) {
        f["EONID"] =
            dm.mdSchools.lookupAnyRow(Schools::EOID, s.value(Student::SCID), Schools::EONID)
                .toString();
        // The school name is simplified, so runs of inner whitespace become single spaces.
        f["SchoolName"] =
            dm.mdSchools.lookupAnyRow(Schools::EOID, s.value(Student::SCID), Schools::EOName)
                .toString()
                .simplified();
    }
    // The date is written day first: 17 May 1927 becomes "17.05.1927".
    f["BirthDay"] = s.value(Student::BirthDay).toDate().toString("dd.MM.yyyy");
    f["DocType"] = text(Student::DocType);
    f["DocTypeName"] =
        dm.mdDocTypes.lookup(DocTypes::DocTypeID, s.value(Student::DocType), DocTypes::DocTypeName)
            .toString();
    f["RegType"] = QString::number(category);
    f["RegTypeName"] =
        dm.mdRegTypes.lookupAnyRow(RegTypes::RegTypeID, category, RegTypes::RegTypeName).toString();
    f["Umovi"] = text(Student::Umovi);
    f["StreetType"] = text(Student::StreetType);
    // The street type name is trimmed only at its ends.
    f["StreetTypeName"] = dm.mdStreetTypes
                              .lookupAnyRow(StreetTypes::StTypeID, s.value(Student::StreetType),
                                            StreetTypes::StTypeName)
                              .toString()
                              .trimmed();
    f["PostIndex"] = text(Student::PostIndex);
    // Only the first phone counts: "0501234567;0671112233" gives "0501234567", and text without
    // ';' is kept whole.
    f["Phone"] = text(Student::Phones).section(';', 0, 0);
    // Slots count only checked subjects, in table order: if row 0 is unchecked and rows 1 and 2
    // are checked, those rows become Subj1 and Subj2.
    int slot = 0;
    for (int row = 0; row < dm.mdSubjects.recordCount(); ++row) {
        const MemTable &subjects = dm.mdSubjects;
        if (subjects.valueAt(row, subjects.fieldIndex(Subjects::Checked)).toInt() == 0)
            continue;
        const QString n = QString::number(++slot);
        f["Subj" + n] = subjects.valueAt(row, subjects.fieldIndex(Subjects::SubjID)).toString();
        f["Subj" + n + "Name"] =
            subjects.valueAt(row, subjects.fieldIndex(Subjects::SubjName)).toString();
        const int language = subjects.valueAt(row, subjects.fieldIndex(Subjects::LangID)).toInt();
        // A language number of 0 writes no Lang keys for that slot.
        if (language != 0) {
            f["Lang" + n] = QString::number(language);
            f["Lang" + n + "Name"] =
                dm.mdLangs.lookupAnyRow(Langs::LangID, language, Langs::LangName).toString();
        }
    }
    f["BullLang"] = text(Student::BullLang);
    f["BullLangName"] =
        dm.mdStudyLangs.lookupAnyRow(Langs::LangID, s.value(Student::BullLang), Langs::LangName)
            .toString();
    return f;
}

// The candidates of the round trip: the sample, and records that move every part of the symbols.
inline QList<QPair<QString, QJsonObject>> intakeCandidates()
{
    // Each candidate pairs a description with the changes made to the sample record, and the first
    // makes none; 17 and 18 May 1927 are days 9999 and 10000 of the count birthDayText reads, the
    // last date with four digits and the first with five.
    return {
        {"a school graduate, three subjects", QJsonObject{}},
        {"past years, no phone, no street, four subjects, born before 18 May 1927",
         QJsonObject{{"RegType", 109},
                     {"SCID", QJsonValue::Null},
                     {"Phones", ""},
                     {"DocType", 3},
                     {"StreetType", 0},
                     {"StreetName", ""},
                     {"Umovi", 0},
                     {"BullLang", 1},
                     {"BirthDay", "1927-05-17"},
                     {"RegNum", "9876543210"},
                     {"Subjects", QJsonArray{QJsonArray{1, 0}, QJsonArray{2, 1}, QJsonArray{3, 2},
                                             QJsonArray{5, 3}}}}},
        {"a vocational graduate, no subjects, born on day 10000",
         QJsonObject{{"RegType", 102},
                     {"SCID", QJsonValue::Null},
                     {"Phones", "0501234567"},
                     {"DocType", 2},
                     {"StreetType", 8},
                     {"Umovi", 1},
                     {"BirthDay", "1927-05-18"},
                     {"RegNum", "5550001112"},
                     {"Subjects", QJsonArray{}}}},
    };
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Gives true only when the file opened and every byte was written, so a short write gives
    // false; QFile closes the file when it goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
