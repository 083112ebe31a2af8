#include "intake/PageSymbols.h"

#include "documents/Ean13Reader.h"
#include "intake/CardKinds.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// More symbols of the card's kinds than any card carries: not a card read, something else.
constexpr int kMostSightings = 12;
// Scans of a symbol's region, besides the page's own: other scales and the other direction.
constexpr double kScales[] = {1.0, 0.75, 1.5, 0.5, 2.0};
// The page is scanned on every second line: a card's symbol is 7 mm tall, some 55 lines at
// 200 dpi, so each is still crossed over twenty times, in half the time. A region read again is
// scanned on every line.
constexpr int kPageLineStep = 2;

// The places on the page where a value was read: points closer than a tenth of the page's
// width belong to one printed symbol.
QList<QRect> placesOf(const QPolygon &points, int pageWidth)
{
    const int near = qMax(1, pageWidth / 10);
    QList<QRect> places;
    for (const QPoint &point : points) {
        bool joined = false;
        for (QRect &place : places)
            if (place.adjusted(-near, -near, near, near).contains(point)) {
                place = place.united(QRect(point, QSize(1, 1)));
                joined = true;
                break;
            }
        if (!joined)
            places << QRect(point, QSize(1, 1));
    }
    return places;
}

// The values of the kind read again from the region around a place, at other scales; each
// value once. zbar reads both ways along a line, so turning the region adds nothing.
QSet<QString> readAgain(const QImage &page, const QRect &place, int kind)
{
    // A symbol's points lie along its bars; the region takes in its whole width and quiet zones
    // whichever way it is turned.
    const int margin = qMax(page.width(), page.height()) / 12;
    const QRect region = place.adjusted(-margin, -margin, margin, margin).intersected(page.rect());
    const QImage crop = page.copy(region);
    QSet<QString> values;
    for (double scale : kScales) {
        const QImage view = scale == 1.0 ? crop
                                         : crop.scaled(crop.size() * scale, Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation);
        for (const Ean13Sighting &sighting : readEan13Sightings(view))
            if (CardKinds::kindOf(sighting.value) == kind)
                values << sighting.value;
    }
    return values;
}

// The one value every place where the kind was seen reads again, alone; empty when a place
// reads nothing or more than one value, or two places read different ones.
QString settledValue(const QImage &page, const QList<Ean13Sighting> &found, int kind)
{
    QList<QRect> places;
    for (const Ean13Sighting &sighting : found)
        for (const QRect &place : placesOf(sighting.points, page.width()))
            if (std::none_of(places.cbegin(), places.cend(),
                             [&place](const QRect &seen) { return seen.intersects(place); }))
                places << place;
    QString settled;
    for (const QRect &place : std::as_const(places)) {
        const QSet<QString> again = readAgain(page, place, kind);
        if (again.size() != 1 || (!settled.isEmpty() && settled != *again.cbegin()))
            return {};
        settled = *again.cbegin();
    }
    return settled;
}

QString kindName(int kind)
{
    return QStringLiteral("символ %1").arg(kind);
}

} // namespace

PageSymbols readPageSymbols(const QImage &page)
{
    PageSymbols result;
    QHash<int, QList<Ean13Sighting>> byKind;
    int sightings = 0;
    for (const Ean13Sighting &sighting : readEan13Sightings(page, kPageLineStep))
        if (const int kind = CardKinds::kindOf(sighting.value)) {
            byKind[kind] << sighting;
            ++sightings;
        }
    result.isCard = sightings > 0;
    if (!result.isCard)
        return result;
    if (sightings > kMostSightings) {
        result.problems
            << QStringLiteral("на сторінці %1 символів, більше ніж на картці").arg(sightings);
        return result;
    }
    for (int kind : CardKinds::kAll) {
        const QList<Ean13Sighting> found = byKind.value(kind);
        if (found.isEmpty()) {
            result.problems << QStringLiteral("%1 відсутній або не читається").arg(kindName(kind));
            continue;
        }
        QString value = found.first().value;
        if (found.size() > 1) {
            // Read two ways (or, for the registration number, two symbols that differ): every
            // place is read again, and a value stands only when all those readings agree.
            value = settledValue(page, found, kind);
            if (value.isEmpty()) {
                result.problems
                    << (kind == CardKinds::kRegNum
                            ? QStringLiteral("два символи реєстраційного номера не збігаються")
                            : QStringLiteral("%1 прочитано неоднозначно").arg(kindName(kind)));
                continue;
            }
        }
        if (!CardKinds::checkDigitHolds(value)) {
            result.problems << QStringLiteral("%1: хибна контрольна цифра").arg(kindName(kind));
            continue;
        }
        result.values.insert(kind, value);
    }
    return result;
}
