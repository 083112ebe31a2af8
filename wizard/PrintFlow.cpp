#include "wizard/PrintFlow.h"

#include "data/TDM.h"
#include "documents/CardProof.h"
#include "documents/Reports.h"
#include "platform/FreedMemory.h"
#include "preview/TfrmPreview.h"
#include "ui/TfrmDoalog.h"

#include <exception>

namespace {

// Whether the card was prepared; a failure has been reported to the candidate.
bool prepareRegCard(TDM &dm, ReportTemplate &card)
{
    try {
        dm.PrepareRegCard();
    } catch (const std::exception &error) {
        ErrorDlg(QString::fromStdString(error.what()));
        return false;
    }
    // The card is read back as the regional centre's scanner will read it before the candidate
    // sees it: a card that would not scan is neither previewed, printed nor saved.
    const CardProof proof = proveCard(card, reportSources(dm, card));
    returnFreedMemory(); // the page the scanner's view was rendered on
    if (!proof.passed()) {
        qWarning("The card did not prove itself: into the foot %s (grown %s), unreadable %s, "
                 "clipped %s",
                 qPrintable(proof.intoFoot.join(QLatin1Char(' '))),
                 qPrintable(proof.grown.join(QLatin1Char(' '))),
                 qPrintable(proof.unreadable.join(QLatin1Char(' '))),
                 qPrintable(proof.clipped.join(QLatin1Char(' '))));
        ErrorDlg(proof.message());
        return false;
    }
    return true;
}

} // namespace

void previewReport(ReportTemplate &report, TDM &dm, QWidget *owner)
{
    TfrmPreview::Preview(report, dm, PdfSaving::Messages{ErrorDlg, WarningDlg}, owner);
}

bool printDocuments(TDM &dm, Reports &reports, QWidget *owner)
{
    previewReport(reports.rptInstruction, dm, owner);
    if (!ConfirmDlg(
            QStringLiteral("Інструкція щодо заповнення заяви-реєстраційної картки роздрукована?")))
        return false;
    if (!prepareRegCard(dm, reports.rptRegCard))
        return false;
    previewReport(reports.rptRegCard, dm, owner);
    if (!ConfirmDlg(QStringLiteral("Заява-реєстраційна картка роздрукована?")))
        return false;
    dm.GetOpys();
    previewReport(reports.rptOther, dm, owner);
    return ConfirmDlg(QStringLiteral("Контрольно-інформаційний лист роздруковано?"));
}
