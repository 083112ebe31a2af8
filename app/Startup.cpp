#include "app/Startup.h"

#include "data/TDM.h"
#include "platform/FontSubstitutes.h"
#include "platform/PrintService.h"
#include "platform/PrinterRule.h"
#include "platform/widgets/HeldEnterActsOnce.h"
#include "ui/HintSettings.h"
#include "ui/TfrmDoalog.h"
#include "ui/TfrmStart.h"
#include "waitwindow/X11WaitWindow.h"
#include "wizard/TfrmMain.h"

#include <QApplication>

namespace {

// Asks whether to go on when nothing here can print the documents; they can still be saved.
bool printersWillDo()
{
    const PrintService::Printers printers = PrintService::askAndRoute();
    if (printers.silent())
        return ConfirmDlg(QStringLiteral("Служба друку не відповідає: надрукувати документи зараз "
                                         "не вдасться, але їх можна зберегти у PDF.\n"
                                         "Продовжувати, незважаючи на це?"));
    return !PrinterRule::mustAskAboutPrinter(printers.names)
           || ConfirmDlg(
               QStringLiteral("На вашому робочому місці не встановлено жодного принтера!\n"
                              "Продовжувати, незважаючи на це?"));
}

} // namespace

namespace Startup {

int run(QApplication &app)
{
    installFontSubstitutes();
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    applyHintSettings(app);
    app.installEventFilter(new HeldEnterActsOnce(&app));
    installX11WaitWindowWhenAvailable();

    TDM DM;

    if (!printersWillDo())
        return 0;

    if (!TfrmStart::Appear(DM))
        return 1;

    TfrmMain frmMain(DM);
    frmMain.show();
    // The loading screen had the keyboard; the main window takes it over.
    frmMain.activateWindow();
    return QApplication::exec();
}

} // namespace Startup
