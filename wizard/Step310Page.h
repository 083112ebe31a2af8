#pragma once

#include "wizard/TextStepPage.h"

class StepTextView;
class TDM;

// Step 310: the send sheet, the step's text with the record's number, the regional centre's
// address and the documents to send filled in.
class Step310Page final : public TextStepPage {
    Q_OBJECT

public:
    explicit Step310Page(TDM &dm, QWidget *parent = nullptr);

    // The sheet is filled anew each time the step is entered.
    QWidget *enter(bool forwardEnabled) override;

    void FillStep310Sheet();
    void ReplaceSheetText(const QString &placeholder, const QString &value);
    // Takes out the line of the sheet that holds the placeholder.
    void RemoveSheetLine(const QString &placeholder);
    // Ends the list's line with the given number (from 1) with '.' instead of ';'.
    void EndSheetLineWithFullStop(int line);

    StepTextView *Step310reInfo = nullptr;

private:
    TDM &DM;
};
