/*
 * Builds a window's visible region row by row, as one-pixel-high runs of pixels that differ from
 * the key colour.
 */
#include "ColorKey.h"

#include <QRect>

namespace kzx {

QRegion ColorKeyRegion(const QImage& image, QColor key) {
  // In RGB32 every pixel is fully opaque, just as key.rgb() is, so the source's alpha cannot spoil
  // the comparison.
  const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
  const QRgb keyPixel = key.rgb();
  QRegion region;
  for (int y = 0; y < opaque.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
    int x = 0;
    while (x < opaque.width()) {
      while (x < opaque.width() && row[x] == keyPixel) ++x;
      const int start = x;
      while (x < opaque.width() && row[x] != keyPixel) ++x;
      // For example, the row key, A, A, key, B adds a run at x 1 of width 2 and a run at x 4 of
      // width 1.
      if (x > start) region += QRect(start, y, x - start, 1);
    }
  }
  return region;
}

}  // namespace kzx
