/*
 * Maps a step's tag to the page that shows it, through a fixed table of tag and factory pairs; a
 * tag missing from the table gets a plain text page.
 */
#include "wizard/StepRegistry.h"

#include "wizard/Step115Page.h"
#include "wizard/Step130Page.h"
#include "wizard/Step140Page.h"
#include "wizard/Step150Page.h"
#include "wizard/Step200Page.h"
#include "wizard/Step210Page.h"
#include "wizard/Step230Page.h"
#include "wizard/Step300Page.h"
#include "wizard/Step310Page.h"
#include "wizard/Step900Page.h"

#include <utility>

namespace {

using PageFactory = StepPage *(*)(const StepContext &);

// For every page that is made from the data module alone.
template <class Page> StepPage *pageOnData(const StepContext &context)
{
    return new Page(context.dm);
}

StepPage *printPage(const StepContext &context)
{
    // The print step also needs the report templates.
    return new Step300Page(context.dm, context.reports);
}

const std::pair<int, PageFactory> kRegistry[] = {
    {115, pageOnData<Step115Page>}, {130, pageOnData<Step130Page>},
    {140, pageOnData<Step140Page>}, {150, pageOnData<Step150Page>},
    {200, pageOnData<Step200Page>}, {210, pageOnData<Step210Page>},
    {230, pageOnData<Step230Page>}, {300, printPage},
    {310, pageOnData<Step310Page>}, {900, pageOnData<Step900Page>},
};

} // namespace

StepPage *makeStepPage(int tag, const StepContext &context)
{
    // The first entry with the tag wins.
    for (const auto &[registered, make] : kRegistry)
        if (registered == tag)
            return make(context);
    // The page is made without a parent; the caller places it or deletes it.
    return new TextStepPage(context.dm, tag);
}
