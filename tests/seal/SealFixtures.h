#pragma once
// Shared helpers of the seal tests: a bitwise CRC-32 and seal chain that do not
// use the library, and a small PDF-like report with its placeholder.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "TempDir.h"

namespace kzx::test {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text);
std::string ToText(const Bytes& bytes);

// CRC-32 computed bit by bit from the polynomial.
std::uint32_t ReferenceCrc32(const std::uint8_t* data, std::size_t count);
std::uint32_t ReferenceCrc32(std::string_view text);

// "%08X%08X" of the CRCs of the two seed texts of this build.
std::string ReferenceSeedCode();
// "/Keywords (" + ReferenceSeedCode() + ")".
std::string ReferencePlaceholder();

// Writes at `at` the seal that is right for `image` with the seal key at `at`,
// computed by the reference chain; the image must hold 28 bytes there.
void PlaceReferenceSeal(Bytes& image, std::size_t at);

// A one-page PDF with a correct cross-reference table whose document
// information holds the placeholder as Keywords, followed by a binary stream
// holding zero bytes. `title` varies the content.
Bytes PlaceholderReport(std::string_view title = "a1b2-07");

// Offset of the first `key` in `image`; fails the test when absent.
std::size_t OffsetOf(const Bytes& image, std::string_view key);

}  // namespace kzx::test
