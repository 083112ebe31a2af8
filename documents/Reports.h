#pragma once

#include "documents/ReportSources.h"
#include "documents/ReportTemplate.h"

#include <array>

class TDM;

// The program's document templates, each with the file name its PDF is offered under and the
// title of its preview. The windows that print own one set and hand it down; each template
// reads its layout on first use and keeps it.
struct Reports {
    ReportTemplate rptRegCard{QStringLiteral("rptRegCard"), QStringLiteral("Картка.pdf"),
                              QStringLiteral("Картка"), QStringLiteral(":/templates/regcard.json")};
    ReportTemplate rptOther{QStringLiteral("rptOther"), QStringLiteral("Опис.pdf"),
                            QStringLiteral("Опис"), QStringLiteral(":/templates/inventory.json")};
    ReportTemplate rptInstruction{QStringLiteral("rptInstruction"),
                                  QStringLiteral("Інструкція.pdf"), QStringLiteral("Інструкція"),
                                  QStringLiteral(":/templates/instruction.json")};
    ReportTemplate rptKADOState{QStringLiteral("rptKADOState"),
                                QStringLiteral("Положення про КАДО %RegYear%.pdf"),
                                QStringLiteral("Положення про КАДО %RegYear%"),
                                QStringLiteral(":/templates/kadostate.json")};
    ReportTemplate rptSickList{
        QStringLiteral("rptSickList"), QStringLiteral("Перелік захворювань.pdf"),
        QStringLiteral("Перелік захворювань"), QStringLiteral(":/templates/sicklist.json")};
    ReportTemplate rptSchoolBlank{QStringLiteral("rptSchoolBlank"),
                                  QStringLiteral("Довідка з навчального закладу.pdf"),
                                  QStringLiteral("Довідка з навчального закладу"),
                                  QStringLiteral(":/templates/schoolblank.json")};
    ReportTemplate rptUmoviVstup{
        QStringLiteral("rptUmoviVstup"),
        QStringLiteral("Умови прийому до ВНЗ України в %RegYear% році.pdf"),
        QStringLiteral("Умови прийому до ВНЗ України в %RegYear% році"),
        QStringLiteral(":/templates/umovivstup.json")};
    ReportTemplate rptZahist{QStringLiteral("rptZahist"),
                             QStringLiteral("Закон України - Про захист персональних даних.pdf"),
                             QStringLiteral("Закон України - Про захист персональних даних"),
                             QStringLiteral(":/templates/zahist.json")};

    // The campaign's year in every file name and title that names it.
    void putYear(const QString &year);
    // The template of that name, or none.
    const ReportTemplate *named(const QString &name) const;
};

// The information documents of the side panel: the link's name, the template it opens, and its
// caption there (%RegYear% is the campaign's year), in the panel's order.
struct InformationDocument {
    const char *link;
    ReportTemplate Reports::*report;
    const char *caption;
};
extern const std::array<InformationDocument, 5> kInformationDocuments;

// Opens the tables the template prints from that the data module loads only when first asked:
// the regulations' text is not read at start-up.
void openReportTables(TDM &dm, const ReportTemplate &report);

// What a template prints from: the data module's sources, and the variables the data module's
// operations prepared for that template (none for a template that has no variables).
ReportSources reportSources(const TDM &dm, const ReportTemplate &report);
