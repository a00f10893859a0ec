#include "SealSeed.h"

#include <cstdint>

#include "Crc32.h"
#include "SealLayout.h"
#include "SealSeeds.h"

namespace kzx {

namespace {

template <std::size_t N>
std::uint32_t CrcOfText(const char (&text)[N]) {
  // The terminating zero is not part of the seed.
  return CalcCrc32(reinterpret_cast<const std::uint8_t*>(text), N - 1);
}

}  // namespace

std::string SealSeedCode() {
  return SealDigits(CrcOfText(detail::SealSeedAText), CrcOfText(detail::SealSeedBText));
}

std::string SealPlaceholder() {
  return std::string(KeywordsKey) + " (" + SealSeedCode() + ")";
}

}  // namespace kzx
