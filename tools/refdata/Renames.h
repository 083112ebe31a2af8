#pragma once

#include <QString>

// The 2016 renames: the 2015 name (as the classifier of 2015 spells it, in small letters) of a
// city or a district that later sources name anew; the name itself when it was not renamed.
QString cityNameOf2015(const QString &laterName);
QString districtNameOf2015(const QString &laterName);
