#pragma once

#include <QPixmap>

// The four 48 x 48 pictures of the message kinds, in kind order: a warning triangle, a red
// cross, an "i" bubble and a "?" bubble.
namespace MessagePictures {

QPixmap picture(int kind);

} // namespace MessagePictures
