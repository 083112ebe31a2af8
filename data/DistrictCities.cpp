/*
 * Reads the district-city codes from the resource, one per line; an unopenable resource gives an
 * empty list.
 */
#include "data/DistrictCities.h"

#include <QFile>

QStringList districtCityCodes()
{
    QFile file(QStringLiteral(":/tables/district-cities.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
