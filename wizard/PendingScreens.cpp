#include "wizard/PendingScreens.h"

#include "data/TDM.h"
#include "wizard/StepControls.h"

#include <QLabel>

namespace PendingScreens {

bool isPendingDataStep(int tag)
{
    return tag == 200 || tag == 210 || tag == 230;
}

QWidget *makeDataStepPage(int tag, const MemTable &process)
{
    auto *page = new QWidget;
    auto *title = new QLabel(process.lookup("PageTag", tag, "PageName").toString(), page);
    title->setFont(serifFont(22, true));
    title->setStyleSheet(QStringLiteral("color: rgb(31, 63, 127);"));
    title->setGeometry(21, 21, 560, 40);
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
