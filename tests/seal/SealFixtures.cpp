/*
 * Builds what the seal tests compare the library against. It provides a bitwise CRC-32 and the
 * seed code and placeholder derived from the two test seeds. It also writes a seal by a separate
 * reference chain and builds a small PDF report holding the placeholder. PlaceReferenceSeal first
 * writes the placeholder and then replaces it with the seal, so the checksum never depends on what
 * was there before.
 */
#include "SealFixtures.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "TestSeeds.h"

namespace kzx::test {

Bytes ToBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

std::string ToText(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Reflected CRC-32 with polynomial 0xEDB88320, all-ones start value and all-ones final XOR; a
// count of 0 gives 0.
std::uint32_t ReferenceCrc32(const std::uint8_t* data, std::size_t count) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < count; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1u) != 0 ? 0xEDB88320u : 0u);
  }
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t ReferenceCrc32(std::string_view text) {
  return ReferenceCrc32(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

namespace {

// Eight upper-case hex digits plus the terminating zero exactly fill the 9-byte buffer, so zero
// padding keeps the width fixed.
std::string Hex8(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
  return text;
}

// The value's four bytes are hashed low byte first, the order the chain uses for each link.
std::uint32_t CrcOfLittleEndian(std::uint32_t value) {
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value & 0xFF),
                                 static_cast<std::uint8_t>((value >> 8) & 0xFF),
                                 static_cast<std::uint8_t>((value >> 16) & 0xFF),
                                 static_cast<std::uint8_t>((value >> 24) & 0xFF)};
  return ReferenceCrc32(bytes, 4);
}

}  // namespace

std::string ReferenceSeedCode() {
  return Hex8(ReferenceCrc32(TestSealSeedA)) + Hex8(ReferenceCrc32(TestSealSeedB));
}

std::string ReferencePlaceholder() {
  return "/Keywords (" + ReferenceSeedCode() + ")";
}

// c1 is the CRC of the whole image with the placeholder at `at`. c3 is the CRC of the
// little-endian bytes of the CRC of c1's little-endian bytes. The seal "/Zidoriro (" + 16 digits +
// ")" is 28 bytes, the same as the placeholder, so it overwrites it exactly.
void PlaceReferenceSeal(Bytes& image, std::size_t at) {
  // On failure the fatal assertion returns from this function, leaving the image untouched.
  ASSERT_LE(at + 28, image.size());
  const std::string placeholder = ReferencePlaceholder();
  std::copy(placeholder.begin(), placeholder.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
  const std::uint32_t c1 = ReferenceCrc32(image.data(), image.size());
  const std::uint32_t c3 = CrcOfLittleEndian(CrcOfLittleEndian(c1));
  const std::string seal = "/Zidoriro (" + Hex8(c1) + Hex8(c3) + ")";
  std::copy(seal.begin(), seal.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
}

Bytes PlaceholderReport(std::string_view title) {
  std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> offsets;
  // Objects are numbered from 1 in the order added, and each start offset is recorded for the
  // cross-reference table.
  const auto object = [&](const std::string& body) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
  };
  const std::string content = "0.5 w 56.7 785.2 m 538.6 785.2 l S\n";
  std::string binary = "stream\n";
  // i = 0 yields a zero byte, so the report holds a zero after its placeholder.
  for (int i = 0; i < 64; ++i) binary += static_cast<char>(i * 7);  // holds zero bytes
  binary += "\nendstream";

  object("<< /Type /Catalog /Pages 2 0 R >>");
  object("<< /Type /Pages /Kids [4 0 R] /Count 1 >>");
  object("<< /Title (" + std::string(title) + ") /Producer (Kelvarion-ZX) " + ReferencePlaceholder() +
         " /CreationDate (D:20240105101500) >>");
  object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.276 841.89] /Contents 5 0 R >>");
  object("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
  object("<< /Length 64 >>\n" + binary);

  const std::size_t xref = pdf.size();
  // Entry 0 heads the free list. Each entry is 20 bytes (10 digits, blank, 5 digits, blank, 'n',
  // blank, newline), so the buffer needs 21.
  pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t offset : offsets) {
    char entry[21];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) +
         " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return ToBytes(pdf);
}

// On a miss it records a failure yet still returns npos, so callers go on with that value.
std::size_t OffsetOf(const Bytes& image, std::string_view key) {
  const std::string text = ToText(image);
  const std::size_t at = text.find(key);
  EXPECT_NE(at, std::string::npos) << key;
  return at;
}

}  // namespace kzx::test
