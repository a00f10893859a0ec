/*
 * Builds and checks the seal text: ImageChecksum gives c1 with the placeholder substituted,
 * SealChainEnd derives c3, SealTextFor joins key and digits, and SealMatches compares bytes.
 */
#include "SealLayout.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "Crc32.h"
#include "SealSeed.h"

namespace kzx {

namespace {

// The value's bytes are taken low byte first, so the chain is the same on any host byte order.
std::uint32_t CrcOfLittleEndian(std::uint32_t value) {
  const std::array<std::uint8_t, 4> bytes{
      static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
      static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  return CalcCrc32(bytes.data(), bytes.size());
}

}  // namespace

std::string SealDigits(std::uint32_t first, std::uint32_t second) {
  std::array<char, 17> text{};
  std::snprintf(text.data(), text.size(), "%08X%08X", static_cast<unsigned>(first),
                static_cast<unsigned>(second));
  // snprintf writes 16 digits plus a terminator into the 17 chars; the terminator is dropped.
  return std::string(text.data(), 16);
}

std::uint32_t SealChainEnd(std::uint32_t c1) {
  return CrcOfLittleEndian(CrcOfLittleEndian(c1));
}

std::string SealTextFor(std::uint32_t c1) {
  // The nine key bytes, a space, an opening parenthesis, 16 digits and a closing parenthesis make
  // the 28 bytes of SealTextLength.
  return std::string(SealKey) + " (" + SealDigits(c1, SealChainEnd(c1)) + ")";
}

bool SealMatches(std::span<const std::uint8_t> stored, std::uint32_t c1) {
  const std::string expected = SealTextFor(c1);
  // The four-iterator form of equal also fails when the lengths differ, so a span shorter than 28
  // bytes never matches.
  return std::equal(stored.begin(), stored.end(), expected.begin(), expected.end(),
                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
}

std::uint32_t ImageChecksum(std::span<const std::uint8_t> image, std::size_t sealAt) {
  const std::string placeholder = SealPlaceholder();
  // The CRC is continued in three pieces: the bytes before sealAt, then the placeholder, then
  // everything after the 28 seal bytes.
  std::uint32_t crc = CalcCrc32(image.data(), sealAt);
  crc = CalcCrc32(crc, reinterpret_cast<const std::uint8_t*>(placeholder.data()), placeholder.size());
  const auto rest = image.subspan(sealAt + SealTextLength);
  return CalcCrc32(crc, rest.data(), rest.size());
}

std::optional<std::size_t> FindKeyBeforeFirstZero(std::span<const std::uint8_t> image,
                                                  std::string_view key) {
  if (image.empty()) return std::nullopt;  // memchr must not see a null pointer
  const auto* zero = static_cast<const std::uint8_t*>(std::memchr(image.data(), 0, image.size()));
  const auto limit = zero != nullptr ? zero : image.data() + image.size();
  const auto* keyBytes = reinterpret_cast<const std::uint8_t*>(key.data());
  // Searching only up to the first zero means a key that straddles the zero is not found.
  const auto* found = std::search(image.data(), limit, keyBytes, keyBytes + key.size());
  if (found == limit) return std::nullopt;
  return static_cast<std::size_t>(found - image.data());
}

}  // namespace kzx
