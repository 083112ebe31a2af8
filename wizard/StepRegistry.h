#pragma once

class StepPage;
class TDM;
struct Reports;

// What the pages are made from: the data module, and the templates the print flow previews.
struct StepContext {
    TDM &dm;
    Reports &reports;
};

// The page of the step with this tag in the step list. A step that is not registered has no
// page of its own and shows its text; a new step with controls is its page class and one line
// in the registry.
StepPage *makeStepPage(int tag, const StepContext &context);
