#pragma once
// Where the seal sits in a report file and what it holds.
//
// A report's document information carries one 28-byte entry. Before sealing it
// is the placeholder "/Keywords (" + seed code + ")"; sealing replaces it with
// "/Zidoriro (" + 16 hex digits + ")". Both texts have the same length, so no
// other byte of the file, and no cross-reference offset, moves.
//
// The digits come from a chain of CRC-32 values over the file image in which
// the placeholder stands where the seal will stand:
//   c1 = CRC-32 of the whole image,
//   c2 = CRC-32 of the 4 bytes of c1, least significant first,
//   c3 = CRC-32 of the 4 bytes of c2, least significant first;
// the digits are c1 then c3, 8 upper-case hex digits each. c2 is not written.
//
// Both keys are looked for only in the bytes before the image's first zero
// byte: the information dictionary is written before any binary stream.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kzx {

// Key of the placeholder entry, as the document writer serialises it.
inline constexpr std::string_view KeywordsKey = "/Keywords";
// Key of the seal entry.
inline constexpr std::string_view SealKey = "/Zidoriro";
// Length of the placeholder and of the seal text.
inline constexpr std::size_t SealTextLength = 28;

// Two values as 8 upper-case hex digits each, zero-padded, first then second.
std::string SealDigits(std::uint32_t first, std::uint32_t second);

// c3 of the chain that starts with c1.
std::uint32_t SealChainEnd(std::uint32_t c1);

// The 28-byte seal text for an image whose CRC-32 (placeholder in place) is c1.
std::string SealTextFor(std::uint32_t c1);

// True when the 28 `stored` bytes are, byte for byte, the seal text for c1
// (upper-case digits only).
bool SealMatches(std::span<const std::uint8_t> stored, std::uint32_t c1);

// c1 of the chain: the CRC-32 of `image` with the placeholder standing in the
// 28 bytes at `sealAt` (which must lie within the image).
std::uint32_t ImageChecksum(std::span<const std::uint8_t> image, std::size_t sealAt);

// Offset of the first occurrence of `key` lying wholly before the first zero
// byte of `image` (anywhere in it when it holds none); nothing when absent.
std::optional<std::size_t> FindKeyBeforeFirstZero(std::span<const std::uint8_t> image,
                                                  std::string_view key);

}  // namespace kzx
