#pragma once

#include <QPixmap>

// The four pictures of the message kinds, in kind order: a warning triangle, a red cross, an
// "i" bubble and a "?" bubble. Drawn at `size` (48 x 48 by design) for a screen of the given
// pixel ratio, so that they stay sharp on a scaled desktop rather than being enlarged.
namespace MessagePictures {

QPixmap picture(int kind, int size = 48, qreal pixelRatio = 1.0);

} // namespace MessagePictures
