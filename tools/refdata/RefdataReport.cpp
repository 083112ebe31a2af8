#include "tools/refdata/RefdataReport.h"

#include "data/DistrictCities.h"

#include <QMap>
#include <QTextStream>

namespace {

// The reference counts and rows the program's tables are expected to hold, to set ours beside.
const QMap<int, int> kReferenceRowsPerType{{0, 27},  {1, 456},   {2, 490}, {3, 114},
                                           {4, 889}, {5, 27215}, {6, 1325}};
const char *const kTypeNames[] = {
    "region",          "city", "district", "city district", "urban-type settlement", "village",
    "rural settlement"};
const struct {
    const char *id;
    const char *name;
} kReferenceTellingNames[] = {
    {"0110100000", "м.Сімферополь"},         {"0110165300", "смт Аерофлотське"},
    {"0110390901", "с.Ізобільне"},           {"0110165601", "с-ще Бітумне (смт Гресівське)"},
    {"0120400000", "Бахчисарайський район"}, {"0110136300", "Залізничний район міста"}};

} // namespace

RefdataReport makeReport(const KoatuuTable &koatuu, const SchoolTable &schools)
{
    RefdataReport report;
    report.broken = checkKoatuu(koatuu) + checkSchools(schools, koatuu);
    QString text;
    QTextStream out(&text);

    out << "Territorial units: " << koatuu.units.size() << " (reference 30516)\n";
    QMap<int, int> perType;
    for (const TerUnit &unit : koatuu.units)
        ++perType[unit.terType];
    for (auto it = kReferenceRowsPerType.cbegin(); it != kReferenceRowsPerType.cend(); ++it)
        out << "  type " << it.key() << " " << kTypeNames[it.key()] << ": "
            << perType.value(it.key()) << " (reference " << it.value() << ")\n";

    out << "Names that differ from the reference telling rows (kept as the source has them):\n";
    for (const auto &telling : kReferenceTellingNames) {
        const TerUnit *unit = koatuu.find(QString::fromLatin1(telling.id));
        const QString name = unit ? unit->terName : QStringLiteral("<missing>");
        if (name != QString::fromUtf8(telling.name))
            out << "  " << telling.id << ": " << name << " (reference " << telling.name << ")\n";
    }

    const QStringList listed = districtCityCodes();
    const QStringList found = citiesWithDistricts(koatuu);
    out << "Cities with city districts: " << found.size() << " (DistrictCities holds "
        << listed.size() << ")\n";
    for (const QString &code : found)
        if (!listed.contains(code))
            out << "  not in DistrictCities: " << code << "\n";
    for (const QString &code : listed)
        if (!found.contains(code))
            out << "  in DistrictCities but without districts: " << code << "\n";

    int prisons = 0;
    QMap<QString, int> perRegion;
    for (const School &school : schools.schools) {
        prisons += school.isPrison;
        ++perRegion[school.terPlace.left(2)];
    }
    out << "Establishments: " << schools.schools.size() << " (reference 12586), of them " << prisons
        << " penal institutions (reference 150)\n";
    out << "  mapped to a settlement: " << schools.mapped.value(Precision::Settlement) << "\n";
    out << "  mapped to a city: " << schools.mapped.value(Precision::City) << "\n";
    out << "  mapped to a district of Kyiv: " << schools.mapped.value(Precision::KyivDistrict)
        << "\n";
    out << "  mapped to a district of a region: " << schools.mapped.value(Precision::District)
        << "\n";
    out << "  dropped, no place found: " << schools.dropped.size() << "\n";
    out << "Establishments per region:";
    QStringList without;
    for (const TerUnit &unit : koatuu.units) {
        if (unit.terType != 0)
            continue;
        out << " " << unit.regId << "=" << perRegion.value(unit.regId);
        if (perRegion.value(unit.regId) == 0)
            without << unit.regId;
    }
    out << "\nRegions without establishments: " << (without.isEmpty() ? "none" : without.join(", "))
        << "\n";

    out << "Notes:\n";
    for (const QString &note : koatuu.notes)
        out << "  " << note << "\n";
    out << "Dropped establishments (first 40):\n";
    for (const QString &line : schools.dropped.mid(0, 40))
        out << "  " << line << "\n";
    out << "Broken invariants: " << (report.broken.isEmpty() ? "none" : "") << "\n";
    for (const QString &line : report.broken)
        out << "  " << line << "\n";
    out.flush();
    report.text = text;
    return report;
}
