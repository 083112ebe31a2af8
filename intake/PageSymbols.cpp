#include "intake/PageSymbols.h"

#include "documents/Ean13Reader.h"
#include "intake/CardKinds.h"

#include <QHash>
#include <QSet>
#include <QTransform>

namespace {

// More symbols of the card's kinds than any card carries: not a card read, something else.
constexpr int kMostSightings = 12;
// Scans of a symbol's region, besides the page's own: other scales and the other direction.
constexpr double kScales[] = {1.0, 0.75, 1.5, 0.5, 2.0};
// The page is scanned on every second line: a card's symbol is over a hundred lines tall at
// 200 dpi, so each is still crossed dozens of times, in half the time. A region read again is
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

// The values of the kind read again from the region around a place, at other scales and turned
// round; each value once.
QSet<QString> readAgain(const QImage &page, const QRect &place, int kind)
{
    // A symbol's points lie along its bars; the region takes in its whole width and quiet zones
    // whichever way it is turned.
    const int margin = qMax(page.width(), page.height()) / 12;
    const QRect region = place.adjusted(-margin, -margin, margin, margin).intersected(page.rect());
    const QImage crop = page.copy(region);
    QSet<QString> values;
    for (double scale : kScales)
        for (int turn : {0, 180}) {
            QImage view = scale == 1.0 ? crop
                                       : crop.scaled(crop.size() * scale, Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation);
            if (turn)
                view = view.transformed(QTransform().rotate(turn));
            for (const Ean13Sighting &sighting : readEan13Sightings(view))
                if (CardKinds::kindOf(sighting.value) == kind)
                    values << sighting.value;
        }
    return values;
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
            QSet<QString> again;
            for (const Ean13Sighting &sighting : found)
                for (const QRect &place : placesOf(sighting.points, page.width()))
                    again.unite(readAgain(page, place, kind));
            if (again.size() != 1) {
                result.problems
                    << (kind == CardKinds::kRegNum
                            ? QStringLiteral("два символи реєстраційного номера не збігаються")
                            : QStringLiteral("%1 прочитано неоднозначно").arg(kindName(kind)));
                continue;
            }
            value = *again.cbegin();
        }
        if (!CardKinds::checkDigitHolds(value)) {
            result.problems << QStringLiteral("%1: хибна контрольна цифра").arg(kindName(kind));
            continue;
        }
        result.values.insert(kind, value);
    }
    return result;
}
