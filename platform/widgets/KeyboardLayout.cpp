#include "platform/widgets/KeyboardLayout.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <X11/XKBlib.h>
#include <X11/extensions/XKBrules.h>

namespace {

// The layouts of the keyboard groups in group order, read from the rules the X server was
// configured with ("us,ua" gives {"us", "ua"}).
QStringList groupLayouts(Display *display)
{
    XkbRF_VarDefsRec vars{};
    char *rulesFile = nullptr;
    if (!XkbRF_GetNamesProp(display, &rulesFile, &vars))
        return {};
    const QStringList layouts =
        QString::fromLatin1(vars.layout ? vars.layout : "").split(QLatin1Char(','));
    XFree(rulesFile);
    XFree(vars.model);
    XFree(vars.layout);
    XFree(vars.variant);
    XFree(vars.options);
    return layouts;
}

} // namespace

bool SwitchToUkrainianLayout()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    const int group = groupLayouts(display).indexOf(QStringLiteral("ua"));
    if (group < 0 || group >= XkbNumKbdGroups)
        return false;
    if (!XkbLockGroup(display, XkbUseCoreKbd, unsigned(group)))
        return false;
    XFlush(display);
    QCoreApplication::processEvents();
    return true;
}
