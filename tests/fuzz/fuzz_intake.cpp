// Feeds arbitrary bytes to the intake's page reader: the bytes as the grey pixels of a page (its
// width from the first two bytes), read for the card's symbols; and the bytes as the digits of
// the six symbols' values, decoded into a card's record. Nothing may crash or hang.
#include "data/TDM.h"
#include "intake/CardKinds.h"
#include "intake/CardRecord.h"
#include "intake/PageSymbols.h"

#include <QImage>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const int width = 1 + ((data[0] << 8 | data[1]) % 512);
    const int height = int((size - 2) / size_t(width));
    if (height > 0) {
        QImage page(width, height, QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y)
            std::copy_n(data + 2 + size_t(y) * size_t(width), width, page.scanLine(y));
        readPageSymbols(page);
    }

    static TDM *tables = [] {
        auto *dm = new TDM;
        dm->openAllTables();
        return dm;
    }();
    PageSymbols symbols;
    size_t at = 2;
    for (int kind : CardKinds::kAll) {
        QString value = QString::number(kind);
        while (value.size() < 13 && at < size)
            value += QChar(u'0' + data[at++] % 10);
        symbols.values.insert(kind, value);
    }
    decodeCard(symbols, *tables);
    return 0;
}
