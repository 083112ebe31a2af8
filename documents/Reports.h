#pragma once

#include "documents/ReportSources.h"
#include "documents/ReportTemplate.h"

class TDM;

// The program's document templates. The windows that print own one set and hand it down; each
// template reads its layout on first use and keeps it.
struct Reports {
    ReportTemplate rptRegCard{QStringLiteral("rptRegCard"), 0, QStringLiteral("Картка"),
                              QStringLiteral(":/templates/regcard.json")};
    ReportTemplate rptOther{QStringLiteral("rptOther"), 1, QStringLiteral("Опис"),
                            QStringLiteral(":/templates/inventory.json")};
    ReportTemplate rptInstruction{QStringLiteral("rptInstruction"), 2, QStringLiteral("Інструкція"),
                                  QStringLiteral(":/templates/instruction.json")};
    // The information documents of the side panel; each gets its title when it is opened.
    ReportTemplate rptKADOState{QStringLiteral("rptKADOState"), 11, QString(),
                                QStringLiteral(":/templates/kadostate.json")};
    ReportTemplate rptSickList{QStringLiteral("rptSickList"), 12, QString(),
                               QStringLiteral(":/templates/sicklist.json")};
    ReportTemplate rptSchoolBlank{QStringLiteral("rptSchoolBlank"), 13, QString(),
                                  QStringLiteral(":/templates/schoolblank.json")};
    ReportTemplate rptUmoviVstup{QStringLiteral("rptUmoviVstup"), 14, QString(),
                                 QStringLiteral(":/templates/umovivstup.json")};
    ReportTemplate rptZahist{QStringLiteral("rptZahist"), 15, QString(),
                             QStringLiteral(":/templates/zahist.json")};

    // The template of that name, or none.
    const ReportTemplate *named(const QString &name) const;
};

// Opens the tables the template prints from that the data module loads only when first asked:
// the regulations' text is not read at start-up.
void openReportTables(TDM &dm, const ReportTemplate &report);

// What a template prints from: the data module's sources, and the variables the data module's
// operations prepared for that template (none for a template that has no variables).
ReportSources reportSources(const TDM &dm, const ReportTemplate &report);
