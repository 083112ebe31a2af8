#include "platform/FontSubstitutes.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#ifndef KADO_TAHOMA_DIR
#define KADO_TAHOMA_DIR "/usr/share/wine/fonts"
#endif

namespace {

void loadTahoma()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    // Only the regular face: Wine's bold face has bold widths but regular strokes, so bold
    // text is left to Qt's emboldening of the regular face, which also keeps it narrower.
    QFontDatabase::addApplicationFont(
        QDir(QStringLiteral(KADO_TAHOMA_DIR)).filePath(QStringLiteral("tahoma.ttf")));
}

} // namespace

void installFontSubstitutes()
{
    loadTahoma();
    const struct {
        const char *family;
        const char *first;
        const char *second;
    } substitutes[] = {{"Times New Roman", "Liberation Serif", "DejaVu Serif"},
                       {"Arial", "Liberation Sans", "DejaVu Sans"},
                       {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
                       {"Tahoma", "DejaVu Sans Condensed", "DejaVu Sans"}};
    for (const auto &s : substitutes)
        QFont::insertSubstitutions(QString::fromLatin1(s.family),
                                   {QString::fromLatin1(s.first), QString::fromLatin1(s.second)});
}
