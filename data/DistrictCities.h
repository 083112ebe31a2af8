#pragma once

#include <QStringList>

// The cities divided into city districts, where a district must be chosen: the codes the data
// module's DistrictCities holds, in its order.
QStringList districtCityCodes();
