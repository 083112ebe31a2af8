#include "intake/ScanFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <poppler-qt6.h>

#include <memory>
#include <mutex>

namespace {

constexpr double kPdfDpi = 300;
// A page wider than an A4 sheet at 300 dpi (with room for a border) is scaled down to that: the
// symbols read as well, in a quarter of the time at 600 dpi.
constexpr int kMostWidth = 2600;
// Larger than any scanner makes of an A4 sheet (600 dpi is 4960 x 7016): refused before it is
// decoded, as the memory it would take is no page's.
constexpr int kMostSide = 8000;
// What such a page takes decoded in colour of 16 bits a channel, in megabytes: the reader's own
// bound (128 MB) would refuse a colour A4 page at 600 dpi.
constexpr int kMostMegabytes = (kMostSide / 1000) * (kMostSide / 1000) * 8;

// The reader's bound is the toolkit's, for the whole process: set once, before any page is read.
void allowScannerPages()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(kMostMegabytes); });
}

bool isPdf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

std::unique_ptr<Poppler::Document> openPdf(const QString &path, QString *why)
{
    std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(path);
    if (!pdf) {
        *why = QStringLiteral("файл PDF пошкоджений або неповний");
        return nullptr;
    }
    if (pdf->isLocked()) {
        *why = QStringLiteral("файл PDF захищено паролем");
        return nullptr;
    }
    pdf->setRenderHint(Poppler::Document::Antialiasing);
    return pdf;
}

QString imageProblem(const QImageReader &reader)
{
    if (reader.error() == QImageReader::UnsupportedFormatError)
        return QStringLiteral("не зображення і не PDF");
    return QStringLiteral("зображення пошкоджене або неповне");
}

int countPages(const QString &path, QString *why)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *why = QStringLiteral("файла немає");
        return 0;
    }
    if (!info.isReadable()) {
        *why = QStringLiteral("немає дозволу читати файл");
        return 0;
    }
    if (info.size() == 0) {
        *why = QStringLiteral("файл порожній");
        return 0;
    }
    if (isPdf(path)) {
        const auto pdf = openPdf(path, why);
        return pdf ? pdf->numPages() : 0;
    }
    QImageReader reader(path);
    if (!reader.canRead()) {
        *why = imageProblem(reader);
        return 0;
    }
    return qMax(1, reader.imageCount());
}

QImage scaledForReading(QImage image)
{
    if (image.width() > kMostWidth)
        image = image.scaledToWidth(kMostWidth, Qt::SmoothTransformation);
    return image;
}

} // namespace

namespace ScanFiles {

Listing list(const QStringList &paths)
{
    allowScannerPages();
    QStringList files;
    for (const QString &path : paths) {
        if (QFileInfo(path).isDir()) {
            for (const QFileInfo &entry : QDir(path).entryInfoList(QDir::Files, QDir::Name))
                files << entry.filePath();
        } else {
            files << path;
        }
    }
    Listing listing;
    for (const QString &file : std::as_const(files)) {
        QString why;
        const int count = countPages(file, &why);
        if (count == 0) {
            listing.unreadable << Unreadable{file,
                                             why.isEmpty() ? QStringLiteral("сторінок немає") : why,
                                             int(listing.pages.size())};
            continue;
        }
        for (int number = 1; number <= count; ++number)
            listing.pages << Page{file, number};
    }
    return listing;
}

QImage read(const Page &page, QString *why)
{
    allowScannerPages();
    if (isPdf(page.file)) {
        const auto pdf = openPdf(page.file, why);
        if (!pdf)
            return {};
        const std::unique_ptr<Poppler::Page> sheet = pdf->page(page.number - 1);
        if (!sheet) {
            *why = QStringLiteral("сторінку PDF не вдалося відтворити");
            return {};
        }
        // A sheet larger than A4 is drawn at fewer dots an inch, never wider than the reader
        // reads: a crafted page of several metres must not take gigabytes.
        const QSizeF points = sheet->pageSizeF();
        const double dpi = qMin(kPdfDpi, kMostWidth * 72.0 / qMax(1.0, points.width()));
        if (points.height() * dpi / 72 > kMostSide) {
            *why = QStringLiteral("сторінка PDF завелика для картки");
            return {};
        }
        const QImage image = sheet->renderToImage(dpi, dpi);
        if (image.isNull())
            *why = QStringLiteral("сторінку PDF не вдалося відтворити");
        return scaledForReading(image);
    }
    QImageReader reader(page.file);
    if (page.number > 1 && !reader.jumpToImage(page.number - 1)) {
        *why = imageProblem(reader);
        return {};
    }
    const QSize size = reader.size();
    if (size.width() > kMostSide || size.height() > kMostSide) {
        *why = QStringLiteral("зображення завелике для сторінки: %1 × %2 точок")
                   .arg(size.width())
                   .arg(size.height());
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        *why = imageProblem(reader);
        return {};
    }
    return scaledForReading(image.convertToFormat(QImage::Format_Grayscale8));
}

} // namespace ScanFiles
