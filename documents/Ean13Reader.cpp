#include "documents/Ean13Reader.h"

#include <QByteArray>

#include <zbar.h>

#include <algorithm>

QStringList readEan13(const QImage &image)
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
    QStringList values;
    if (scanner.scan(frame) <= 0)
        return values;
    for (auto symbol = frame.symbol_begin(); symbol != frame.symbol_end(); ++symbol)
        if (symbol->get_type() == zbar::ZBAR_EAN13)
            values << QString::fromStdString(symbol->get_data());
    return values;
}
