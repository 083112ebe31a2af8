// kado-refdata: builds the territorial-unit and establishment tables the program embeds from
// the public classifier and registry files, and reports on their quality.
#include "platform/TsvTable.h"
#include "tools/refdata/Csv.h"
#include "tools/refdata/RefdataReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Reads the whole file as UTF-8. Failure throws runtime_error, which main reports with exit code
// 2.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1").arg(path).toStdString());
    return QString::fromUtf8(file.readAll());
}

void writeText(const QString &path, const QString &text)
{
    // Truncates any earlier file. A failed open or write throws, as in readText.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

QVector<RawUnit> readKoatuu(const QString &path)
{
    QVector<RawUnit> units;
    const QVector<QStringList> rows = parseCsv(readText(path));
    // Row 0 is the header. Rows with fewer than three cells, or with a blank first cell, are
    // skipped. The first cell is kept as read, and the other two are trimmed.
    for (int i = 1; i < rows.size(); ++i)
        if (rows[i].size() >= 3 && !rows[i][0].trimmed().isEmpty())
            units.append({rows[i][0], rows[i][1].trimmed(), rows[i][2].trimmed()});
    return units;
}

// The registry sheet: a row of formula hints, the header, then one school per row.
QVector<RawSchool> readSchools(const QString &path)
{
    QVector<RawSchool> schools;
    const QVector<QStringList> rows = parseCsv(readText(path));
    // Reading starts at row 2, past the hint row and the header. A row needs more than five cells
    // and a name in cell 5. Cells 1, 2, 4 and 5 give the region, territory type, territory and
    // name, and cell 3 is not read.
    for (int i = 2; i < rows.size(); ++i)
        if (rows[i].size() > 5 && !rows[i][5].trimmed().isEmpty())
            schools.append({rows[i][1], rows[i][2], rows[i][4], rows[i][5]});
    return schools;
}

QVector<Region> readRegions()
{
    // Regions come from the embedded resource, not from the command line, and their cells are read
    // by position: id, name, RCID.
    QFile file(QStringLiteral(":/tables/regions.tsv"));
    file.open(QIODevice::ReadOnly);
    const QVector<FieldDef> fields{{QStringLiteral("RegID"), FieldType::String, 2},
                                   {QStringLiteral("RegName"), FieldType::String, 50},
                                   {QStringLiteral("RCID"), FieldType::Integer, 0}};
    QVector<Region> regions;
    for (const MemTable::Row &row : TsvTable::parse(file.readAll(), fields))
        regions.append({row[0].toString(), row[1].toString(), row[2].toInt()});
    return regions;
}

QVector<School> readOwnEstablishments()
{
    QFile file(QStringLiteral(":/refdata/own-establishments.tsv"));
    file.open(QIODevice::ReadOnly);
    const QVector<FieldDef> fields{{QStringLiteral("EOID"), FieldType::String, 38},
                                   {QStringLiteral("EONID"), FieldType::String, 5},
                                   {QStringLiteral("EOName"), FieldType::String, 255},
                                   {QStringLiteral("TerPlace"), FieldType::String, 10},
                                   {QStringLiteral("StreetType"), FieldType::Integer, 0},
                                   {QStringLiteral("StreetName"), FieldType::String, 150},
                                   {QStringLiteral("HouseNum"), FieldType::String, 15},
                                   {QStringLiteral("PostIndex"), FieldType::String, 5},
                                   {QStringLiteral("EOType"), FieldType::Integer, 0},
                                   {QStringLiteral("IsPrison"), FieldType::Integer, 0}};
    QVector<School> own;
    // Cells are taken by position, in the order of the fields above, so the resource's columns
    // must keep that order.
    for (const MemTable::Row &row : TsvTable::parse(file.readAll(), fields)) {
        School school;
        school.eoid = row[0].toString();
        school.eonid = row[1].toString();
        school.eoName = row[2].toString();
        school.terPlace = row[3].toString();
        school.streetType = row[4].toInt();
        school.streetName = row[5].toString();
        school.houseNum = row[6].toString();
        school.postIndex = row[7].toString();
        school.eoType = row[8].toInt();
        school.isPrison = row[9].toInt();
        own.append(school);
    }
    return own;
}

// Each cell is escaped, the cells are joined by tabs, and the line ends with a newline.
QString tsvLine(const QStringList &cells)
{
    QStringList escaped;
    for (const QString &cell : cells)
        escaped << TsvTable::escapeCell(cell);
    return escaped.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

QString koatuuTsv(const KoatuuTable &table)
{
    QString out = tsvLine(
        {"TerID", "ParentID", "TerName", "TerType", "TerAddress", "RegID", "RCID", "TerMask"});
    // The header line comes first, then the units in the table's own order.
    for (const TerUnit &u : table.units)
        out += tsvLine({u.terId, u.parentId, u.terName, QString::number(u.terType), u.terAddress,
                        u.regId, QString::number(u.rcid), u.terMask});
    return out;
}

QString schoolsTsv(const SchoolTable &table)
{
    QString out = tsvLine({"EOID", "EONID", "EOName", "TerPlace", "TerAddress", "StreetType",
                           "StreetName", "HouseNum", "PostIndex", "EOType", "IsPrison"});
    // The rows keep the order of table.schools, which buildSchools sorted by place, then by name.
    for (const School &s : table.schools)
        out += tsvLine({s.eoid, s.eonid, s.eoName, s.terPlace, s.terAddress,
                        QString::number(s.streetType), s.streetName, s.houseNum, s.postIndex,
                        QString::number(s.eoType), QString::number(s.isPrison)});
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the embedded reference tables."));
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("koatuu"), QStringLiteral("Classifier CSV."), QStringLiteral("FILE")});
    parser.addOption(
        {QStringLiteral("schools"), QStringLiteral("Registry CSV."), QStringLiteral("FILE")});
    parser.addOption(
        {QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("DIR")});
    parser.process(app);
    // All three options are required. Without them showHelp(2) prints the help and exits with code
    // 2.
    if (!parser.isSet(QStringLiteral("koatuu")) || !parser.isSet(QStringLiteral("schools"))
        || !parser.isSet(QStringLiteral("out")))
        parser.showHelp(2);

    try {
        const KoatuuTable koatuu =
            importKoatuu(readKoatuu(parser.value(QStringLiteral("koatuu"))), readRegions());
        const SchoolTable schools = buildSchools(
            koatuu, readSchools(parser.value(QStringLiteral("schools"))), readOwnEstablishments());
        const QDir out(parser.value(QStringLiteral("out")));
        // Creates the output folder, with any missing parents, before the first write.
        out.mkpath(QStringLiteral("."));
        writeText(out.filePath(QStringLiteral("koatuu.tsv")), koatuuTsv(koatuu));
        writeText(out.filePath(QStringLiteral("schools.tsv")), schoolsTsv(schools));
        // The entries are written one per line, with a final newline.
        writeText(out.filePath(QStringLiteral("district-cities.txt")),
                  citiesWithDistricts(koatuu).join(QLatin1Char('\n')) + QLatin1Char('\n'));

        const RefdataReport report = makeReport(koatuu, schools);
        writeText(out.filePath(QStringLiteral("report.txt")), report.text);
        std::fputs(report.text.toUtf8().constData(), stdout);
        // The report also goes to stdout. The exit code is 1 when the report lists broken entries
        // and 0 otherwise; any exception above gives 2.
        return report.broken.isEmpty() ? 0 : 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "kado-refdata: %s\n", error.what());
        return 2;
    }
}
