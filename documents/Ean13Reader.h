#pragma once

#include <QImage>
#include <QStringList>

// Reads EAN-13 symbols off an image as a scanner does (zbar, every line in both directions, so
// turned symbols too). Each distinct value once, in the order found; a symbol printed twice is
// read as one value.
QStringList readEan13(const QImage &image);
