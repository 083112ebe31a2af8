// The card's preparation and the data sources the two registration documents print from.
#include "data/TDM.h"

// Binds the tables by address under the names the templates use, with the report's own variables.
ReportSources TDM::reportSources(const ReportTemplate &report) const
{
    ReportSources sources;
    sources.addSource(QStringLiteral("dsStudent"), &mdStudent);
    sources.addSource(QStringLiteral("fdsRegCenters"), &mdRegCenters);
    sources.addSource(QStringLiteral("fdsDocTypes"), &mdDocTypes);
    sources.addSource(QStringLiteral("fdsStudyLangs"), &mdStudyLangs);
    sources.addSource(QStringLiteral("fdsUmovi"), &mdUmovi);
    sources.addSource(QStringLiteral("fdsSubjLang"), &mdSubjLang);
    sources.addSource(QStringLiteral("fdsSubjects"), &mdSubjects);
    sources.addSource(QStringLiteral("fdsOther"), &mdOther);
    sources.setVariables(&report.variables);
    return sources;
}

// The two locates run first, so the document type and bulletin language rows are current before
// the texts, barcodes and variables are built.
void TDM::PrepareRegCard()
{
    mdDocTypes.locate(QStringLiteral("DocTypeID"), mdStudent.value(QStringLiteral("DocType")));
    mdStudyLangs.locate(QStringLiteral("LangID"), mdStudent.value(QStringLiteral("BullLang")));
    GetSelectedSubjs();
    GetFullAddress();
    GetFullSchool();
    GenerateBarCodes();
    InitilizeParams();
}

// The region is TerPlace's first two characters. Returns false if the region has no RCID or no
// centre matches it.
bool TDM::LocateRegCenter()
{
    const QString region = mdStudent.value(QStringLiteral("TerPlace")).toString().left(2);
    const QVariant centre =
        mdRegions.lookup(QStringLiteral("RegID"), region, QStringLiteral("RCID"));
    return !centre.isNull() && mdRegCenters.locate(QStringLiteral("RCID"), centre);
}

void TDM::LocateUmovi()
{
    mdUmovi.locate(QStringLiteral("UMID"), mdStudent.value(QStringLiteral("Umovi")));
}
