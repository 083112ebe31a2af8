#include "wizard/PendingScreens.h"

#include "data/TDM.h"
#include "pickers/TfrmSchool.h"
#include "wizard/StepControls.h"

#include <QLabel>
#include <QPushButton>

namespace PendingScreens {

bool isPendingDataStep(int tag)
{
    return tag == 200;
}

namespace {

// The chosen establishment, as the record holds it.
void showChoice(QLabel *shown, TDM &dm)
{
    shown->setText(dm.mdStudent.isNull(QStringLiteral("SCID"))
                       ? QString()
                       : dm.mdSchools.value(QStringLiteral("FullInfo"))
                             .toString()
                             .replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void choose(QWidget *page, QLabel *shown, TDM &dm)
{
    MemTable &record = dm.mdStudent;
    const QString where = record.isNull(QStringLiteral("TerPlace"))
                              ? dm.KOATUURegion
                              : record.value(QStringLiteral("TerPlace")).toString();
    record.setValue(QStringLiteral("SCID"), TfrmSchool::GetSchool(dm, page, record.value("SCID"),
                                                                  where, dm.PrisonEdition != 0));
    showChoice(shown, dm);
}

} // namespace

QWidget *makeDataStepPage(int tag, TDM &dm)
{
    auto *page = new QWidget;
    auto *title = new QLabel(dm.mdProcess.lookup("PageTag", tag, "PageName").toString(), page);
    title->setFont(serifFont(22, true));
    title->setStyleSheet(QStringLiteral("color: rgb(31, 63, 127);"));
    title->setGeometry(21, 21, 560, 40);
    auto *button = new QPushButton(QStringLiteral("Вибрати"), page);
    button->setObjectName(QStringLiteral("Step200btnSchool"));
    button->setAccessibleDescription(QStringLiteral("Навчальний заклад"));
    button->setGeometry(21, 80, 110, 30);
    auto *shown = new QLabel(page);
    shown->setWordWrap(true);
    shown->setGeometry(145, 80, 440, 90);
    shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QObject::connect(button, &QPushButton::clicked, page,
                     [page, shown, &dm] { choose(page, shown, dm); });
    return page;
}

StepVerdict checkDataStep(TDM &dm)
{
    dm.GetRegNum();
    return {true, 0, 0};
}

} // namespace PendingScreens
