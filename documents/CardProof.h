#pragma once

#include <QString>
#include <QStringList>

class ReportSources;
class ReportTemplate;

// What the card proves before it leaves the program, read the way a regional centre's scanner
// reads it: the page rendered at scanner resolution in grey, every barcode of the layout read
// back where the layout places it, no text of the body reaching into the foot (where the photo
// frame and the symbols' quiet zones are), and no box cutting off the data it shows.
struct CardProof {
    QStringList intoFoot;   // elements of the body that reach into the foot
    QStringList grown;      // the growing texts that pushed them there
    QStringList unreadable; // variables whose symbol does not read back, once, at its place
    QStringList clipped;    // boxes that cut off their data

    bool passed() const { return intoFoot.isEmpty() && unreadable.isEmpty() && clipped.isEmpty(); }
    // What the candidate is told: what is wrong, in which field of which step, and what to do.
    QString message() const;
};

CardProof proveCard(const ReportTemplate &card, const ReportSources &data);

// Whether the card's box for an element shows the text whole: an editor whose text the card
// prints in a box of fixed size refuses a text the box would cut off.
bool cardBoxHolds(const QString &elementName, const QString &text);
