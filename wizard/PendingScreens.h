#pragma once

#include "wizard/StepVerdict.h"

class MemTable;
class QWidget;
class TDM;

// Stand-ins for the screens that have not landed yet, kept in this one place so that each goes
// with the issue that brings its screen:
// - steps 200, 210 and 230 show their titles and let the candidate on, issuing the registration
//   number as every check of a data step does (so the close rule already behaves as it will);
// - step 300 lets the candidate on before the print flow exists.
namespace PendingScreens {

bool isPendingDataStep(int tag);
QWidget *makeDataStepPage(int tag, const MemTable &process);
StepVerdict checkDataStep(TDM &dm);
StepVerdict checkPrintStep();

} // namespace PendingScreens
