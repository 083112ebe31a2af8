/*
 * Holds the list of every template for year substitution and lookup by name, the side panel's
 * information documents, and what a template needs from the data module. A caller opens the tables
 * a template needs with openReportTables before reportSources hands that template its sources and
 * any variables.
 */
#include "documents/Reports.h"

#include "data/TDM.h"

namespace {

// putYear and named see only the templates listed here. A template added to Reports but missing
// from this list is neither given the year nor found by name.
constexpr ReportTemplate Reports::*kEveryTemplate[] = {
    &Reports::rptRegCard,    &Reports::rptOther,    &Reports::rptInstruction,
    &Reports::rptKADOState,  &Reports::rptSickList, &Reports::rptSchoolBlank,
    &Reports::rptUmoviVstup, &Reports::rptZahist};

} // namespace

// The captions keep %RegYear%; putYear changes only the templates' file names and titles, not
// these strings.
const std::array<InformationDocument, 5> kInformationDocuments{{
    {"lbKADOState", &Reports::rptKADOState, "Порядок проведення КАДО  в %RegYear% році"},
    {"lbDoc2", &Reports::rptSickList,
     "Перелік захворювань, що можуть бути перешкодою для проходження громадянами КАДО"},
    {"lbDoc3", &Reports::rptSchoolBlank,
     "Бланк довідки з навчального закладу системи загальної середньої освіти"},
    {"lbDoc4", &Reports::rptUmoviVstup,
     "Умови прийому до вищих навчальних закладів України в %RegYear% році"},
    {"lbDoc5", &Reports::rptZahist, "Закон України - Про захист персональних даних"},
}};

void Reports::putYear(const QString &year)
{
    const QString placeholder = QStringLiteral("%RegYear%");
    for (ReportTemplate Reports::*member : kEveryTemplate) {
        ReportTemplate &report = this->*member;
        // Every occurrence is replaced. A second call finds no placeholder left, so the first year
        // given stays.
        report.fileName.replace(placeholder, year);
        report.title.replace(placeholder, year);
    }
}

const ReportTemplate *Reports::named(const QString &name) const
{
    // Returns the first template whose name matches; an unknown or empty name gives nullptr.
    for (ReportTemplate Reports::*member : kEveryTemplate)
        if ((this->*member).name == name)
            return &(this->*member);
    return nullptr;
}

void openReportTables(TDM &dm, const ReportTemplate &report)
{
    // Only the regulations template has a table that is opened on demand; for every other template
    // this does nothing.
    if (report.name == QLatin1String("rptKADOState"))
        dm.mdKADOState.open();
}

ReportSources reportSources(const TDM &dm, const ReportTemplate &report)
{
    ReportSources sources;
    sources.addSource(QStringLiteral("dsStudent"), &dm.mdStudent);
    sources.addSource(QStringLiteral("fdsRegCenters"), &dm.mdRegCenters);
    sources.addSource(QStringLiteral("fdsDocTypes"), &dm.mdDocTypes);
    sources.addSource(QStringLiteral("fdsStudyLangs"), &dm.mdStudyLangs);
    sources.addSource(QStringLiteral("fdsUmovi"), &dm.mdUmovi);
    sources.addSource(QStringLiteral("fdsSubjLang"), &dm.mdSubjLang);
    sources.addSource(QStringLiteral("fdsSubjects"), &dm.mdSubjects);
    sources.addSource(QStringLiteral("fdsOther"), &dm.mdOther);
    sources.addSource(QStringLiteral("fdsKADOState"), &dm.mdKADOState);
    // Only the registration card gets variables. Every other template gets the same nine sources
    // and no variables.
    if (report.name == QLatin1String("rptRegCard"))
        sources.setVariables(&dm.RegCardVariables);
    return sources;
}
