#pragma once

#include "wizard/StepVerdict.h"

class QWidget;
class TDM;

// Stand-ins for the screens that have not landed yet, kept in this one place so that each goes
// when its screen comes:
// - step 200 shows its title and lets the candidate on, issuing the registration number as
//   every check of a data step does (so the close rule already behaves as it will); its
//   "Вибрати" button already opens the school picker and keeps the choice in the record.
namespace PendingScreens {

bool isPendingDataStep(int tag);
QWidget *makeDataStepPage(int tag, TDM &dm);
StepVerdict checkDataStep(TDM &dm);

} // namespace PendingScreens
