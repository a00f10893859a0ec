/*
 * Validates a report either from a whole image in memory or by streaming a file through
 * SealScanner, which needs only one chunk buffer.
 */
#include "ReportValidator.h"

#include <algorithm>
#include <vector>

#include "ReportInput.h"
#include "SealLayout.h"
#include "SealScanner.h"

namespace kzx {

namespace {

constexpr std::size_t kDefaultChunkSize = 1 << 20;

}  // namespace

bool ValidateReportImage(std::span<const std::uint8_t> image) {
  const auto at = FindKeyBeforeFirstZero(image, SealKey);
  if (!at || image.size() - *at < SealTextLength) return false;
  return SealMatches(image.subspan(*at, SealTextLength), ImageChecksum(image, *at));
}

bool ValidateReportFile(const std::string& path) {
  return ValidateReportFile(path, kDefaultChunkSize);
}

bool ValidateReportFile(const std::string& path, std::size_t chunkSize) {
  ReportInput file(path);
  // A chunk size of 0 becomes 1, so each Read has room to make progress.
  std::vector<std::uint8_t> buffer(std::max<std::size_t>(chunkSize, 1));
  SealScanner scanner;
  // Reading stops early once a zero byte has come before any key, because the verdict is then
  // false.
  while (!scanner.Settled()) {
    const std::size_t got = file.Read(buffer);
    if (got == 0) break;
    scanner.Feed(std::span<const std::uint8_t>(buffer.data(), got));
  }
  return scanner.Finish();
}

}  // namespace kzx
