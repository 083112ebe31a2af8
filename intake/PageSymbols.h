#pragma once

#include <QImage>
#include <QMap>
#include <QStringList>

// What a scanned page's symbols say: one value for each of the card's kinds that could be read,
// the registration number's two symbols agreeing, and what is wrong, in Ukrainian. A value read
// two ways is read again from its own region until one reading stands; where none does, the
// kind has no value and the card a problem: a wrong value is never given.
struct PageSymbols {
    QMap<int, QString> values; // kind -> the thirteen digits
    QStringList problems;
    // Any of the card's symbols was seen: a page without one is another document or blank.
    bool isCard = false;
};

PageSymbols readPageSymbols(const QImage &page);
