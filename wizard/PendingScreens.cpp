#include "wizard/PendingScreens.h"

#include "data/TDM.h"
#include "pickers/TfrmAddress.h"
#include "pickers/TfrmSchool.h"
#include "wizard/StepControls.h"

#include <QLabel>
#include <QPushButton>

namespace PendingScreens {

bool isPendingDataStep(int tag)
{
    return tag == 200 || tag == 210 || tag == 230;
}

namespace {

// The chosen place or establishment, as the record holds it.
void showChoice(QLabel *shown, TDM &dm, int tag)
{
    MemTable &record = dm.mdStudent;
    // Tag 210 shows the address that the KOATUU table gives for the record's TerPlace. Any other
    // tag shows the school table's FullInfo, or nothing while SCID is null. Carriage returns
    // become line breaks so the word-wrapped label breaks there.
    if (tag == 210) {
        shown->setText(dm.mdKOATUU
                           .lookup(QStringLiteral("TerID"), record.value("TerPlace"),
                                   QStringLiteral("TerAddress"))
                           .toString());
        return;
    }
    shown->setText(record.isNull(QStringLiteral("SCID"))
                       ? QString()
                       : dm.mdSchools.value(QStringLiteral("FullInfo"))
                             .toString()
                             .replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void choose(QWidget *page, QLabel *shown, TDM &dm, int tag)
{
    MemTable &record = dm.mdStudent;
    if (tag == 210) {
        record.setValue(
            QStringLiteral("TerPlace"),
            TfrmAddress::GetAddress(dm, page, record.value("TerPlace"), dm.KOATUURegion));
    } else {
        // The school picker looks within the candidate's chosen place, or within dm.KOATUURegion
        // while none is chosen.
        const QString where = record.isNull(QStringLiteral("TerPlace"))
                                  ? dm.KOATUURegion
                                  : record.value(QStringLiteral("TerPlace")).toString();
        record.setValue(
            QStringLiteral("SCID"),
            TfrmSchool::GetSchool(dm, page, record.value("SCID"), where, dm.PrisonEdition != 0));
    }
    // The label is refreshed from the record after every pick, so it shows whatever the picker
    // returned.
    showChoice(shown, dm, tag);
}

} // namespace

QWidget *makeDataStepPage(int tag, TDM &dm)
{
    auto *page = new QWidget;
    auto *title = new QLabel(dm.mdProcess.lookup("PageTag", tag, "PageName").toString(), page);
    title->setFont(serifFont(22, true));
    title->setStyleSheet(QStringLiteral("color: rgb(31, 63, 127);"));
    title->setGeometry(21, 21, 560, 40);
    if (tag == 230)
        return page;
    auto *button = new QPushButton(QStringLiteral("Вибрати"), page);
    button->setObjectName(tag == 210 ? QStringLiteral("Step210btnAddress")
                                     : QStringLiteral("Step200btnSchool"));
    button->setGeometry(21, 80, 110, 30);
    auto *shown = new QLabel(page);
    shown->setWordWrap(true);
    shown->setGeometry(145, 80, 440, 90);
    shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    button->setAccessibleDescription(tag == 210 ? QStringLiteral("Місце проживання")
                                                : QStringLiteral("Навчальний заклад"));
    // The lambda holds dm by reference, so dm must outlive the page. Passing the page as context
    // ends the connection with it.
    QObject::connect(button, &QPushButton::clicked, page,
                     [page, shown, &dm, tag] { choose(page, shown, dm, tag); });
    return page;
}

StepVerdict checkDataStep(TDM &dm)
{
    dm.GetRegNum();
    return {true, 0, 0};
}

StepVerdict checkPrintStep()
{
    return {true, 0, 0};
}

} // namespace PendingScreens
