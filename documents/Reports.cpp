#include "documents/Reports.h"

#include "data/TDM.h"

const ReportTemplate *Reports::named(const QString &name) const
{
    for (const ReportTemplate *report : {&rptRegCard, &rptOther, &rptInstruction, &rptKADOState,
                                         &rptSickList, &rptSchoolBlank, &rptUmoviVstup, &rptZahist})
        if (report->name == name)
            return report;
    return nullptr;
}

void openReportTables(TDM &dm, const ReportTemplate &report)
{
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
    if (report.name == QLatin1String("rptRegCard"))
        sources.setVariables(&dm.RegCardVariables);
    return sources;
}
