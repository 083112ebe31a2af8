#pragma once

#include <QByteArray>
#include <QString>

// Text in the Windows Cyrillic code page (1251), the single-byte form the place hash is taken
// of. A character the code page lacks becomes '?'.
QByteArray toCp1251(const QString &text);
