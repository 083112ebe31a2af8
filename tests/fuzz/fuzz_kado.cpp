// Feeds arbitrary bytes to the text routines that see user-made text: the wildcard matcher
// (text and pattern split at the first zero byte, case folding chosen by the first byte), the
// text hash, what a printed line keeps of a text and how telephone numbers are taken. Keeping
// and taking must give a text they keep as it is.
#include "data/Barcodes.h"
#include "data/MatchesWildcard.h"
#include "data/PhoneNumbers.h"
#include "platform/PrintableText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TextHash(bytes);
    if (bytes.isEmpty())
        return 0;
    const bool ignoreCase = bytes[0] & 1;
    const QByteArray rest = bytes.mid(1);
    const qsizetype split = rest.indexOf('\0');
    const QString text = QString::fromUtf8(split < 0 ? rest : rest.left(split));
    const QString pattern = split < 0 ? QString() : QString::fromUtf8(rest.mid(split + 1));
    MatchesWildcard(text, pattern, ignoreCase);
    MatchesWildcard(pattern, text, !ignoreCase);

    const QString printable = PrintableText::clean(text);
    if (PrintableText::clean(printable) != printable)
        std::abort();
    const PhoneNumbers::Normalised phones = PhoneNumbers::normalise(text);
    if (phones.text.size() > PhoneNumbers::kMaxLength
        || PhoneNumbers::normalise(phones.text).text != phones.text)
        std::abort();
    return 0;
}
