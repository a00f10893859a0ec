// Feeds arbitrary bytes to the report validator and the sealer.
//  - The whole-image verdict, the verdict over pieces and the verdict over the
//    same bytes as a file must agree.
//  - Sealing changes at most the 28 bytes at the first usable "/Keywords" and
//    never the length; a report sealed there is valid unless an earlier seal
//    key takes precedence.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "ReportSeal.h"
#include "ReportValidator.h"
#include "SealLayout.h"
#include "SealScanner.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool ScanInPieces(std::span<const std::uint8_t> image, std::size_t piece) {
  kzx::SealScanner scanner;
  for (std::size_t at = 0; at < image.size() && !scanner.Settled(); at += piece) {
    scanner.Feed(image.subspan(at, std::min(piece, image.size() - at)));
  }
  return scanner.Finish();
}

bool ValidateAsFile(std::span<const std::uint8_t> image, std::size_t chunk) {
  const int fd = ::memfd_create("fuzz_validate", MFD_CLOEXEC);
  Require(fd >= 0);
  std::size_t written = 0;
  while (written < image.size()) {
    const ssize_t n = ::write(fd, image.data() + written, image.size() - written);
    Require(n > 0);
    written += static_cast<std::size_t>(n);
  }
  const bool valid = kzx::ValidateReportFile("/proc/self/fd/" + std::to_string(fd), chunk);
  ::close(fd);
  return valid;
}

void CheckValidation(std::span<const std::uint8_t> image) {
  const bool valid = kzx::ValidateReportImage(image);
  // The last byte picks a piece size, so boundaries fall everywhere.
  const std::size_t piece = image.empty() ? 1 : 1 + image.back() % 64;
  Require(ScanInPieces(image, piece) == valid);
  Require(ScanInPieces(image, std::max<std::size_t>(image.size(), 1)) == valid);
  Require(ValidateAsFile(image, piece) == valid);
}

void CheckSealing(std::span<const std::uint8_t> image) {
  std::vector<std::uint8_t> sealed(image.begin(), image.end());
  kzx::SealReportImage(sealed.data(), sealed.size());
  Require(sealed.size() == image.size());

  const auto at = kzx::FindKeyBeforeFirstZero(image, kzx::KeywordsKey);
  const bool placed = at && image.size() - *at >= kzx::SealTextLength;
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (!placed || i < *at || i >= *at + kzx::SealTextLength) Require(sealed[i] == image[i]);
  }
  if (!placed) return;
  if (kzx::FindKeyBeforeFirstZero(sealed, kzx::SealKey) == at) {
    Require(kzx::ValidateReportImage(sealed));
  }
  CheckValidation(sealed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> image(data, size);
  CheckValidation(image);
  CheckSealing(image);
  return 0;
}
