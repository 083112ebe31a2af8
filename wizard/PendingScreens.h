#pragma once

#include "wizard/StepVerdict.h"

class QWidget;
class TDM;

// Stand-ins for the screens that have not landed yet, kept in this one place so that each goes
// when its screen comes:
// - steps 200, 210 and 230 show their titles and let the candidate on, issuing the registration
//   number as every check of a data step does (so the close rule already behaves as it will);
//   200 and 210 already have their "Вибрати" buttons, which open the school and the territory
//   pickers and keep the choice in the record.
namespace PendingScreens {

bool isPendingDataStep(int tag);
QWidget *makeDataStepPage(int tag, TDM &dm);
StepVerdict checkDataStep(TDM &dm);

} // namespace PendingScreens
