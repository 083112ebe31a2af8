#pragma once

#include <QImage>
#include <QList>
#include <QPolygon>
#include <QStringList>

// One value zbar read off an image and the points on the image where it read it: a symbol
// printed twice gives one value with the points of both places.
struct Ean13Sighting {
    QString value;
    QPolygon points;
};

// Reads EAN-13 symbols off an image as a scanner does (zbar, lines in both directions, so turned
// symbols too), each distinct value once, in the order found. lineStep: every line is scanned,
// or every second, third...: a symbol many lines tall is still crossed often, in a fraction of
// the time.
QList<Ean13Sighting> readEan13Sightings(const QImage &image, int lineStep = 1);

// The values alone.
QStringList readEan13(const QImage &image);
