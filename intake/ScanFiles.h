#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The pages of the scanner's files: PDF (every page drawn at 300 dpi), multi-page TIFF, PNG and
// JPEG. Listed first, each page read when its turn comes, so that a stack of any size is never
// held whole.
namespace ScanFiles {

struct Page {
    QString file;
    int number = 0; // from 1
};

// A file that cannot be read and why, in Ukrainian; before: how many pages of the listing come
// before it, so that it keeps its place in the input's order.
struct Unreadable {
    QString file;
    QString why;
    int before = 0;
};

struct Listing {
    QList<Page> pages;
    QList<Unreadable> unreadable;
};

// The pages of the files and of the files in the folders (their own files, by name), in order.
Listing list(const QStringList &paths);

// The page as an image, at most 300 dpi for an A4 sheet; a null image and the reason in why when
// it cannot be read.
QImage read(const Page &page, QString *why);

} // namespace ScanFiles
