#pragma once

// Reading rendered documents back the way a scanner or a reader would: barcodes through
// zbarimg, text through pdftotext, rules and frames through the pixels of the page image.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

namespace DocumentProbe {

inline QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return process.readAllStandardOutput();
}

// Every EAN-13 value zbarimg finds in the image, in its order.
inline QStringList decodeEan13(const QImage &image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    image.save(path);
    QStringList values;
    const QString out = QString::fromLatin1(
        runTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"),
                                            QStringLiteral("-Sean13.enable"), path}));
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        values.append(line.trimmed());
    return values;
}

// A file's bytes; nothing for a file that cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString writtenPdf(const QTemporaryDir &dir, const QByteArray &pdf)
{
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    return path;
}

// The PDF's text as it stands on the page (-layout), or in the order it was drawn (-raw), which
// keeps a wrapped cell's lines together where two columns stand side by side.
enum class TextOrder { AsLaidOut, AsDrawn };

inline QString pdfText(const QByteArray &pdf, TextOrder order = TextOrder::AsLaidOut)
{
    QTemporaryDir dir;
    const QString path = writtenPdf(dir, pdf);
    return QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"),
                {order == TextOrder::AsDrawn ? QStringLiteral("-raw") : QStringLiteral("-layout"),
                 path, QStringLiteral("-")}));
}

// The PDF's first page as a reader's viewer shows it, rasterised by pdftoppm.
inline QImage pdfPageImage(const QByteArray &pdf, int dpi)
{
    QTemporaryDir dir;
    const QString path = writtenPdf(dir, pdf);
    const QString stem = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), path, stem});
    QImage image(stem + QStringLiteral(".png"));
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

inline double pixelsPerMm(const QImage &image)
{
    return image.dotsPerMeterX() / 1000.0;
}

inline bool isDark(QRgb pixel)
{
    return qGray(pixel) < 96;
}

// Tops of the dark runs met going down one column of the page, in millimetres from the
// paper's top edge, between two heights.
inline QVector<double> darkRunsDown(const QImage &image, double xMm, double fromMm, double toMm)
{
    const double scale = pixelsPerMm(image);
    const int x = qRound(xMm * scale);
    QVector<double> tops;
    bool inRun = false;
    for (int y = qRound(fromMm * scale); y < qRound(toMm * scale) && y < image.height(); ++y) {
        const bool dark = isDark(image.pixel(x, y));
        if (dark && !inRun)
            tops.append(y / scale);
        inRun = dark;
    }
    return tops;
}

// The highest dark pixel inside a rectangle of the page (millimetres), or -1.
inline double firstDarkRow(const QImage &image, const QRectF &mm)
{
    const double scale = pixelsPerMm(image);
    for (int y = qRound(mm.top() * scale); y < qRound(mm.bottom() * scale); ++y)
        for (int x = qRound(mm.left() * scale); x < qRound(mm.right() * scale); ++x)
            if (isDark(image.pixel(x, y)))
                return y / scale;
    return -1;
}

// The bands of ink inside a rectangle of the page (millimetres), each as its top and bottom
// edge; a gap under 0.3 mm (under a breve, above a descender's tail) does not part two bands.
inline QVector<QPair<double, double>> inkBands(const QImage &image, const QRectF &mm)
{
    constexpr double kLineGapMm = 0.3;
    const double scale = pixelsPerMm(image);
    QVector<QPair<double, double>> bands;
    for (int y = qRound(mm.top() * scale); y < qRound(mm.bottom() * scale); ++y) {
        bool ink = false;
        for (int x = qRound(mm.left() * scale); x < qRound(mm.right() * scale) && !ink; ++x)
            ink = isDark(image.pixel(x, y));
        if (!ink)
            continue;
        if (bands.isEmpty() || y / scale - bands.last().second >= kLineGapMm)
            bands.append({y / scale, y / scale});
        bands.last().second = (y + 1) / scale;
    }
    return bands;
}

inline QImage crop(const QImage &image, const QRectF &mm)
{
    const double scale = pixelsPerMm(image);
    QImage part = image.copy(QRectF(mm.topLeft() * scale, mm.size() * scale).toRect());
    part.setDotsPerMeterX(image.dotsPerMeterX());
    part.setDotsPerMeterY(image.dotsPerMeterY());
    return part;
}

} // namespace DocumentProbe
