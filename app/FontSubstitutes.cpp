/*
 * Registers, for each of four Windows family names, two free families that Qt's font matching
 * tries in the listed order when the named family is missing.
 */
#include "app/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutes()
{
    const struct {
        const char *family;
        const char *first;
        const char *second;
    } substitutes[] = {{"Times New Roman", "Liberation Serif", "DejaVu Serif"},
                       {"Arial", "Liberation Sans", "DejaVu Sans"},
                       {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
                       {"Tahoma", "DejaVu Sans", "Liberation Sans"}};
    // Tahoma alone lists DejaVu Sans first.
    for (const auto &s : substitutes)
        QFont::insertSubstitutions(QString::fromLatin1(s.family),
                                   {QString::fromLatin1(s.first), QString::fromLatin1(s.second)});
}
