#include "ReportSeal.h"

#include <algorithm>
#include <span>
#include <string>

#include "SealLayout.h"

namespace kzx {

void SealReportImage(std::uint8_t* image, std::size_t length) {
  if (image == nullptr || length == 0) return;
  const std::span<const std::uint8_t> view(image, length);
  const auto at = FindKeyBeforeFirstZero(view, KeywordsKey);
  if (!at || length - *at < SealTextLength) return;

  // The checksum covers the image with the placeholder where the seal goes,
  // which is what validation rebuilds; for the document writer's output those
  // 28 bytes are the placeholder already.
  const std::string seal = SealTextFor(ImageChecksum(view, *at));
  std::copy(seal.begin(), seal.end(), image + *at);
}

}  // namespace kzx
