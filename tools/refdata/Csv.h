#pragma once

#include <QStringList>
#include <QVector>

// Comma-separated text as the public sources publish it: fields in double quotes may hold
// commas, line breaks and doubled quotes.
QVector<QStringList> parseCsv(const QString &text);
