/*
 * Computes a case-insensitive text hash and completes an EAN-13 number with its check digit.
 */
#include "documents/Barcodes.h"

namespace {

quint32 rotateLeft5(quint32 h)
{
    return (h << 5) | (h >> 27);
}

bool isAscii(const QByteArray &bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) & 0x80)
            return false;
    return true;
}

} // namespace

// ASCII text is lower-cased and rotated once more at the end: "a" and "A" both give 97, then 3104.
// Other text is upper-cased per UTF-16 unit, with no final rotation.
quint32 TextHash(const QByteArray &bytes)
{
    quint32 h = 0;
    if (isAscii(bytes)) {
        for (char c : bytes) {
            quint32 byte = static_cast<unsigned char>(c);
            if (byte >= 'A' && byte <= 'Z')
                byte += 32;
            h = rotateLeft5(h) ^ byte;
        }
        return rotateLeft5(h);
    }
    // Upper-cased one code unit at a time, so the text keeps its length as the original did.
    for (QChar unit : QString::fromUtf8(bytes))
        h = rotateLeft5(h) ^ unit.toUpper().unicode();
    return h;
}

QString AddEan13CheckDigit(const QString &digits)
{
    // Pads with zeros or truncates: "123" becomes "123000000000".
    const QString twelve = (digits + QStringLiteral("000000000000")).left(12);
    int odd = 0;
    int even = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = twelve[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw EConvertError(
                QStringLiteral("'%1' is not a valid integer value").arg(c).toStdString());
        (i % 2 == 0 ? odd : even) += c.digitValue();
    }
    // Even indices weigh 1 and odd ones 3. For "123000000000", odd is 4 and even is 2, so
    // (300-4-6)%10 gives 0. The sum is at most 216, so the operand stays positive.
    return twelve + QString::number((300 - odd - 3 * even) % 10);
}
