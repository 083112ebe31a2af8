#pragma once

#include "tools/refdata/Schools.h"

struct RefdataReport {
    QString text;
    QStringList broken; // invariants that do not hold; empty when the tables may be used
};

RefdataReport makeReport(const KoatuuTable &koatuu, const SchoolTable &schools);
