#pragma once

class QWidget;
class TDM;
class ReportTemplate;
struct Reports;

// Shows the document in the preview, where the candidate prints or saves it; a failed save is
// told in the program's own dialogs.
void previewReport(ReportTemplate &report, TDM &dm, QWidget *owner);

// The documents of a finished card, each previewed and confirmed as printed: the filling
// instruction, the card (prepared and read back first) and the control sheet. True once all
// three are confirmed; any refusal or failure ends the flow where it happened.
bool printDocuments(TDM &dm, Reports &reports, QWidget *owner);
