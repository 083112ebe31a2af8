/*
 * Converts an image to 8-bit grey, hands its pixels to a zbar scanner set to read EAN-13 alone,
 * and returns each symbol zbar reports with its value and the points where zbar located it;
 * readEan13 keeps only the values.
 */
#include "documents/Ean13Reader.h"

#include <QByteArray>

#include <zbar.h>

#include <algorithm>

QList<Ean13Sighting> readEan13Sightings(const QImage &image, int lineStep)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // zbar wants the rows one after another; an image's rows are padded to four bytes, so only
    // an image as wide as its rows is handed over as it is.
    const qsizetype size = qsizetype(grey.width()) * grey.height();
    // Stays empty when the rows are unpadded; pixels then points into grey, which lives until the
    // scan is done.
    QByteArray copied;
    const char *pixels = reinterpret_cast<const char *>(grey.constBits());
    if (grey.bytesPerLine() != grey.width()) {
        copied = QByteArray(size, Qt::Uninitialized);
        for (int y = 0; y < grey.height(); ++y)
            std::copy_n(grey.constScanLine(y), grey.width(),
                        copied.data() + qsizetype(y) * grey.width());
        pixels = copied.constData();
    }

    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_EAN13, zbar::ZBAR_CFG_ENABLE, 1);
    // Density is the step between scanned lines in each direction; a lineStep of 0 or below is
    // raised to 1, every line.
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_X_DENSITY, qMax(1, lineStep));
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_Y_DENSITY, qMax(1, lineStep));
    zbar::Image frame(unsigned(grey.width()), unsigned(grey.height()), "Y800", pixels,
                      static_cast<unsigned long>(size));
    QList<Ean13Sighting> sightings;
    // scan gives the number of symbols found, negative on error; either way, finding none gives an
    // empty list.
    if (scanner.scan(frame) <= 0)
        return sightings;
    for (auto symbol = frame.symbol_begin(); symbol != frame.symbol_end(); ++symbol) {
        if (symbol->get_type() != zbar::ZBAR_EAN13)
            continue;
        Ean13Sighting sighting{QString::fromStdString(symbol->get_data()), {}};
        // The location points are in the image's pixel coordinates, in the order zbar reports
        // them.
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
