#include "data/Barcodes.h"

namespace {

quint32 rotateLeft5(quint32 h)
{
    return (h << 5) | (h >> 27);
}

// One UTF-8 sequence starting at `at`: its length when the whole sequence is well formed
// (shortest form, no surrogates, at most U+10FFFF), otherwise 0.
int validSequenceLength(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(at);
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int k = 2; k < length; ++k)
        if (byte(at + k) < 0x80 || byte(at + k) > 0xBF)
            return 0;
    return length;
}

// UTF-8 to UTF-16 where every byte that is not part of a well-formed sequence becomes U+FFFD
// on its own, so that the hash of a text in a single-byte code page is defined byte by byte.
QString decodeUtf8ByteWise(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            out.append(QLatin1Char(bytes[at++]));
            continue;
        }
        const int length = validSequenceLength(bytes, at);
        if (length == 0) {
            out.append(QChar::ReplacementCharacter);
            ++at;
            continue;
        }
        out.append(QString::fromUtf8(bytes.constData() + at, length));
        at += length;
    }
    return out;
}

bool isAscii(const QByteArray &bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) & 0x80)
            return false;
    return true;
}

} // namespace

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
    // Upper-cased one code unit at a time: QString::toUpper() may lengthen a text (ß becomes
    // SS), which would change its hash; a single unit always stays one unit.
    for (QChar unit : decodeUtf8ByteWise(bytes))
        h = rotateLeft5(h) ^ unit.toUpper().unicode();
    return h;
}

QString AddEan13CheckDigit(const QString &digits)
{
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
    return twelve + QString::number((300 - odd - 3 * even) % 10);
}
