#include "documents/Ean13Reader.h"

#include <QByteArray>

#include <zbar.h>

#include <algorithm>

QList<Ean13Sighting> readEan13Sightings(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // zbar wants the rows one after another; an image's rows are padded to four bytes.
    QByteArray pixels(qsizetype(grey.width()) * grey.height(), Qt::Uninitialized);
    for (int y = 0; y < grey.height(); ++y)
        std::copy_n(grey.constScanLine(y), grey.width(),
                    pixels.data() + qsizetype(y) * grey.width());

    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_EAN13, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image frame(unsigned(grey.width()), unsigned(grey.height()), "Y800", pixels.constData(),
                      static_cast<unsigned long>(pixels.size()));
    QList<Ean13Sighting> sightings;
    if (scanner.scan(frame) <= 0)
        return sightings;
    for (auto symbol = frame.symbol_begin(); symbol != frame.symbol_end(); ++symbol) {
        if (symbol->get_type() != zbar::ZBAR_EAN13)
            continue;
        Ean13Sighting sighting{QString::fromStdString(symbol->get_data()), {}};
        for (int i = 0; i < symbol->get_location_size(); ++i)
            sighting.points << QPoint(symbol->get_location_x(unsigned(i)),
                                      symbol->get_location_y(unsigned(i)));
        sightings << sighting;
    }
    return sightings;
}

QStringList readEan13(const QImage &image)
{
    QStringList values;
    for (const Ean13Sighting &sighting : readEan13Sightings(image))
        values << sighting.value;
    return values;
}
