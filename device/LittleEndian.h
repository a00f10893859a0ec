#pragma once
// Little-endian field access for the indicator's wire records. The records are
// kept byte for byte as they came from the device; fields are read and written
// at fixed offsets so the host's byte order and alignment never matter.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kzx {

template <std::size_t N>
constexpr std::uint16_t ReadU16(const std::array<std::uint8_t, N>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

template <std::size_t N>
constexpr std::uint32_t ReadU32(const std::array<std::uint8_t, N>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

template <std::size_t N>
constexpr void WriteU16(std::array<std::uint8_t, N>& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

template <std::size_t N>
constexpr void WriteU32(std::array<std::uint8_t, N>& b, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace kzx
