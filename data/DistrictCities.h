#pragma once

#include <QStringList>

// The cities divided into city districts, where a district must be chosen instead of the city:
// the classifier's cities that have city districts under them, which the reference-data import
// lists beside the classifier (":/tables/district-cities.txt", one code a line).
QStringList districtCityCodes();
