#pragma once

#include <QFont>

// The serif face of the step pages, sized in pixels as the pages are laid out.
inline QFont serifFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
