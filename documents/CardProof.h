#pragma once

#include <QString>
#include <QStringList>

class ReportSources;
class ReportTemplate;

// What the card proves before it leaves the program, read the way a regional centre's scanner
// reads it: the page rendered at scanner resolution in grey, every barcode of the layout read
// back where the layout places it, and no text of the body reaching into the foot, where the
// photo frame and the symbols' quiet zones are.
struct CardProof {
    QStringList intoFoot;   // elements of the body that reach into the foot
    QStringList unreadable; // variables whose symbol does not read back, once, at its place

    bool passed() const { return intoFoot.isEmpty() && unreadable.isEmpty(); }
    // What the candidate is told: what is wrong and what to shorten or correct.
    QString message() const;
};

CardProof proveCard(const ReportTemplate &card, const ReportSources &data);
