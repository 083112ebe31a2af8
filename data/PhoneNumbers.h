#pragma once

#include <QString>

// The candidate's telephone numbers as the record keeps them: digits only, several numbers
// separated by ';', at most 26 characters in all (the width of the field and of the card's
// line). People write numbers as they see them printed, so what they type or paste is taken in
// that form too.
namespace PhoneNumbers {

constexpr int kMaxLength = 26;

struct Normalised {
    QString text;
    bool removedOther = false; // characters that belong to no telephone number were taken out
    bool cut = false;          // numbers that did not fit were left out
};

// Spaces, dashes, dots and brackets are taken out; a comma separates numbers as ';' does; the
// country prefix (+380, 380 before nine digits) becomes the leading 0. Numbers past the field's
// width are left out whole; a first number longer than the field is cut.
Normalised normalise(const QString &typed);

// A list the record may keep: it holds at least one number, a run of five or more digits.
bool isAcceptable(const QString &phones);

} // namespace PhoneNumbers
