#pragma once
// Sealing of a finished report image.

#include <cstddef>
#include <cstdint>

namespace kzx {

// Seals the report image in place: the first "/Keywords" before the image's
// first zero byte, when at least 28 bytes start there, is overwritten with the
// seal text over the image. Otherwise the image is left as it is (it will
// validate as invalid). The length never changes.
void SealReportImage(std::uint8_t* image, std::size_t length);

}  // namespace kzx
