#pragma once

#include "data/Barcodes.h"

#include <QString>

// The card's six symbols, named by the two digits each value starts with: the registration
// number (printed twice), the place of residence, the establishment and birth date, the
// document, category, conditions and street, the telephone, and the subjects with the bulletin.
namespace CardKinds {

inline constexpr int kAll[] = {12, 13, 15, 17, 18, 19};
inline constexpr int kRegNum = 12;
inline constexpr int kPlace = 13;
inline constexpr int kSchoolAndBirth = 15;
inline constexpr int kDocumentAndAddress = 17;
inline constexpr int kPhone = 18;
inline constexpr int kSubjects = 19;

// The kind a value stands for; 0 when it is none of the card's.
inline int kindOf(const QString &value)
{
    if (value.size() != 13)
        return 0;
    const int kind = value.left(2).toInt();
    for (int known : kAll)
        if (known == kind)
            return kind;
    return 0;
}

// Whether the value is thirteen digits, the last the EAN-13 check digit of the first twelve.
inline bool checkDigitHolds(const QString &value)
{
    for (const QChar c : value)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return value.size() == 13 && AddEan13CheckDigit(value.left(12)) == value;
}

} // namespace CardKinds
