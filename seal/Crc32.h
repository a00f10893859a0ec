#pragma once
// The standard CRC-32 (ISO-HDLC, as in zlib and PNG): reflected polynomial
// 0xEDB88320, initial value and final complement 0xFFFFFFFF.

#include <cstddef>
#include <cstdint>

namespace kzx {

// CRC-32 of `count` bytes at `data`; 0 for an empty range. Check value:
// "123456789" gives 0xCBF43926.
std::uint32_t CalcCrc32(const std::uint8_t* data, std::size_t count);

// Continues a CRC-32: `prior` is the result over the bytes that came before, so
// CalcCrc32(CalcCrc32(a, n), b, m) equals the CRC of a followed by b. A `prior`
// of 0 starts afresh.
std::uint32_t CalcCrc32(std::uint32_t prior, const std::uint8_t* data, std::size_t count);

}  // namespace kzx
