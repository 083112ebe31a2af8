// Feeds arbitrary bytes to the text routines that see user-made text: the wildcard matcher
// (text and pattern split at the first zero byte, case folding chosen by the first byte) and
// the text hash.
#include "data/MatchesWildcard.h"
#include "data/Barcodes.h"

#include <cstddef>
#include <cstdint>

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
    return 0;
}
