#include "Crc32.h"

#include <algorithm>
#include <limits>

#include <zlib.h>

namespace kzx {

std::uint32_t CalcCrc32(const std::uint8_t* data, std::size_t count) {
  return CalcCrc32(0, data, count);
}

std::uint32_t CalcCrc32(std::uint32_t prior, const std::uint8_t* data, std::size_t count) {
  // zlib answers 0 for a null buffer whatever the prior value, so an empty range
  // is answered here; its length parameter is a uInt, hence the slices.
  constexpr std::size_t kSlice = std::numeric_limits<uInt>::max() / 2 + 1;
  uLong crc = prior;
  while (count > 0) {
    const std::size_t slice = std::min(count, kSlice);
    crc = crc32(crc, data, static_cast<uInt>(slice));
    data += slice;
    count -= slice;
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace kzx
