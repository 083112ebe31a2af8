#pragma once

#include "documents/TemplateLayout.h"

class ReportSources;

// Runs the layout's named rules on this rendering's copy of the layout; they read the data
// being printed. An unknown rule name throws std::runtime_error.
void applyTemplateRules(TemplateLayout &layout, const ReportSources &data);
