#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// A value that cannot be read as a number; it reaches the caller of the barcode routines.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The 32-bit text hash behind the registration number and the address hash.
quint32 TextHash(const QByteArray &bytes);

// Pads with zeros or cuts to twelve digits and appends the EAN-13 check digit.
QString AddEan13CheckDigit(const QString &digits);
