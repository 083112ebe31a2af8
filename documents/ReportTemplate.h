#pragma once

#include "documents/ReportVariables.h"

// A document template of the data module: its name, the tag that picks its default file name,
// and the variables the document operations hand to it.
struct ReportTemplate {
    QString name;
    int tag = 0;
    ReportVariables variables;
};
