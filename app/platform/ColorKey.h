#pragma once
// Colour-key transparency done with a window shape, which needs no compositor.

#include <QColor>
#include <QImage>
#include <QRegion>

namespace kzx {

// The region of `image` whose pixels differ from `key` (alpha ignored): the
// part of a colour-keyed window that stays visible.
QRegion ColorKeyRegion(const QImage& image, QColor key);

}  // namespace kzx
