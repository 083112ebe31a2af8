#pragma once

#include <QPixmap>
#include <QString>

// Our own pictures: the step icons in their three sets (16 x 16 normal, 24 x 24 for the current
// step, 16 x 16 greyed for steps ahead), indexed like mdProcess.ImageIdx, and the pictures of
// the picture-only buttons.
namespace StepIcons {

enum class Set { Normal, Big, Disabled };

constexpr int Count = 14;

QPixmap icon(int imageIdx, Set set);

// A symbol on a rounded tile, the look every picture of the window shares; `size` is in
// device-independent pixels.
QPixmap tile(const QString &symbol, const QColor &colour, int size);

} // namespace StepIcons
