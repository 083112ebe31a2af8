/*
 * Builds a text report that sets the imported classifier and establishment tables beside fixed
 * reference counts, codes and names, and collects the broken invariants from both checks.
 * makeReport writes the sections in order through one QTextStream on a string. They are unit
 * counts per type, differing telling names, cities with districts, establishment counts and
 * placements, per-region counts, then notes, left-out and dropped lists, and broken invariants.
 * The helpers in the unnamed namespace only read the SchoolTable to format their sections.
 */
#include "tools/refdata/RefdataReport.h"

#include "tools/refdata/SchoolNames.h"

#include <QMap>
#include <QTextStream>

namespace {

// The codes of cities expected to have city districts, compared both ways with
// citiesWithDistricts.
const char *const kReferenceDistrictCities[] = {
    "0110100000", "0510100000", "1210100000", "1210400000", "1211000000", "1410100000",
    "1410600000", "1412300000", "1413500000", "1810100000", "2310100000", "3510100000",
    "4410100000", "4610100000", "4810100000", "5110100000", "5310100000", "5310400000",
    "5910100000", "6310100000", "6510100000", "7110100000", "7310100000", "7410100000"};

// The reference counts and rows the program's tables are expected to hold, to set ours beside.
const QMap<int, int> kReferenceRowsPerType{{0, 27},  {1, 456},   {2, 490}, {3, 114},
                                           {4, 889}, {5, 27215}, {6, 1325}};
// Indexed by terType, so the order must follow the type numbers 0 to 6 used in
// kReferenceRowsPerType.
const char *const kTypeNames[] = {
    "region",          "city", "district", "city district", "urban-type settlement", "village",
    "rural settlement"};
// Only rows whose built name differs from the one given here are listed.
const struct {
    const char *id;
    const char *name;
} kReferenceTellingNames[] = {
    {"0110100000", "м.Сімферополь"},         {"0110165300", "смт Аерофлотське"},
    {"0110390901", "с.Ізобільне"},           {"0110165601", "с-ще Бітумне (смт Гресівське)"},
    {"0120400000", "Бахчисарайський район"}, {"0110136300", "Залізничний район міста"}};

// Formats a count with its percentage to two places: share(3, 200) gives "3 of 200 open (1.50 %)".
// A whole of zero gives 0.00 instead of dividing.
QString share(int part, int whole)
{
    return QStringLiteral("%1 of %2 open (%3 %)")
        .arg(part)
        .arg(whole)
        .arg(whole ? 100.0 * part / whole : 0.0, 0, 'f', 2);
}

// Groups dropped establishments by region; the map keeps the regions sorted.
QMap<QString, QVector<DroppedSchool>> droppedPerRegion(const SchoolTable &schools)
{
    QMap<QString, QVector<DroppedSchool>> perRegion;
    for (const DroppedSchool &dropped : schools.dropped)
        perRegion[dropped.school.region] << dropped;
    return perRegion;
}

QString schoolLine(const RawSchool &school)
{
    return school.territory.simplified() + QStringLiteral(" | ") + cleanName(school.name);
}

void writePlacements(QTextStream &out, const SchoolTable &schools)
{
    // The open total is summed over regions and serves as the whole of the overall dropped share.
    int open = 0;
    for (const int count : schools.openPerRegion)
        open += count;
    out << "  placed by the settlement: " << schools.mapped.value(Precision::Settlement) << "\n";
    out << "  placed by the city: " << schools.mapped.value(Precision::City) << "\n";
    out << "  placed by the city district: " << schools.mapped.value(Precision::KyivDistrict)
        << "\n";
    out << "  placed at the district (fallback): " << schools.mapped.value(Precision::District)
        << "\n";
    out << "  left out as closed or suspended: " << schools.closed.size() << "\n";
    out << "  dropped, no place found: " << share(schools.dropped.size(), open) << "\n";
    QString worst;
    // Starting below zero lets the first region be taken even with nothing dropped. The strict
    // comparison keeps the earliest region on a tie, and with no regions the line stays empty.
    double worstShare = -1;
    const auto perRegion = droppedPerRegion(schools);
    for (auto it = schools.openPerRegion.cbegin(); it != schools.openPerRegion.cend(); ++it) {
        const double regionShare = double(perRegion.value(it.key()).size()) / it.value();
        if (regionShare > worstShare) {
            worstShare = regionShare;
            worst = it.key() + QStringLiteral(", ")
                    + share(perRegion.value(it.key()).size(), it.value());
        }
    }
    out << "  dropped in the worst region: " << worst << "\n";
}

void writeLeftOut(QTextStream &out, const SchoolTable &schools)
{
    out << "Left out as closed or suspended:\n";
    for (const RawSchool &school : schools.closed)
        out << "  " << school.region << " | " << schoolLine(school) << "\n";
    out << "Dropped establishments, by region:\n";
    const auto perRegion = droppedPerRegion(schools);
    for (auto it = perRegion.cbegin(); it != perRegion.cend(); ++it) {
        out << "  " << it.key() << ": " << share(it.value().size(), schools.openPerRegion[it.key()])
            << "\n";
        for (const DroppedSchool &dropped : it.value())
            out << "    " << schoolLine(dropped.school) << ": " << dropped.reason << "\n";
    }
}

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
    // Only the types in the reference map are printed, which keeps the kTypeNames index within 0
    // to 6; units of any other type are counted but not shown.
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

    // The program takes its list of cities with city districts from this classifier (the
    // tool writes it beside the tables); the reference list is the one the campaign used.
    const QStringList found = citiesWithDistricts(koatuu);
    out << "Cities with city districts: " << found.size() << " (reference "
        << std::size(kReferenceDistrictCities) << ")\n";
    QStringList reference;
    for (const char *code : kReferenceDistrictCities)
        reference << QString::fromLatin1(code);
    // The two loops report the differences in each direction; codes found in both lists print
    // nothing.
    for (const QString &code : found)
        if (!reference.contains(code))
            out << "  not in the reference list: " << code << "\n";
    for (const QString &code : reference)
        if (!found.contains(code))
            out << "  in the reference list but without city districts here: " << code << "\n";

    int prisons = 0;
    QMap<QString, int> perRegion;
    for (const School &school : schools.schools) {
        // The bool adds one per penal institution; the region is the first two digits of the place
        // code.
        prisons += school.isPrison;
        ++perRegion[school.terPlace.left(2)];
    }
    out << "Establishments: " << schools.schools.size() << " (reference 12586), of them " << prisons
        << " penal institutions (reference 150)\n";
    writePlacements(out, schools);
    out << "Establishments per region:";
    QStringList without;
    // Regions are listed in table order, that is by ascending code, and a region with no
    // establishment is also collected for the line below.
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
    writeLeftOut(out, schools);
    // The heading ends in "none", or in nothing followed by one indented line per broken
    // invariant.
    out << "Broken invariants: " << (report.broken.isEmpty() ? "none" : "") << "\n";
    for (const QString &line : report.broken)
        out << "  " << line << "\n";
    // Flushing writes everything buffered into text before it is copied into the report.
    out.flush();
    report.text = text;
    return report;
}
