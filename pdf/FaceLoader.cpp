#include "FaceLoader.h"

#include "TemporaryFaceFile.h"

namespace kzx {

namespace {

std::uint32_t ReadBe32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

std::uint16_t ReadBe16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

}  // namespace

// sfnt layout: a 12-byte offset table (version, table count, search fields)
// followed by one 16-byte record per table (tag, checksum, offset, length),
// all big-endian.
bool HasSoundTableDirectory(std::span<const std::uint8_t> face) {
  constexpr std::uint32_t TrueTypeVersion = 0x00010000;
  constexpr std::uint32_t AppleTrueTypeVersion = 0x74727565;  // 'true'
  if (face.size() < 12) {
    return false;
  }
  const std::uint32_t version = ReadBe32(face, 0);
  if (version != TrueTypeVersion && version != AppleTrueTypeVersion) {
    return false;
  }
  const std::size_t tables = ReadBe16(face, 4);
  if (tables == 0 || 12 + tables * 16 > face.size()) {
    return false;
  }
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = 12 + i * 16;
    const std::uint64_t offset = ReadBe32(face, record + 8);
    const std::uint64_t length = ReadBe32(face, record + 12);
    if (offset + length > face.size()) {
      return false;
    }
  }
  return true;
}

// libharu of this generation loads TrueType faces from files only, so the bytes
// go through a private temporary file. The library keeps the file open for
// embedding at save time; where the name can go while it is open, it goes as
// soon as the face is loaded.
const char* LoadTrueTypeFace(HPDF_Doc doc, std::span<const std::uint8_t> face, TemporaryFaceFile& file) {
  if (doc == nullptr || !HasSoundTableDirectory(face) || !file.Create(face)) {
    return nullptr;
  }
  HPDF_ResetError(doc);
  const char* name = HPDF_LoadTTFontFromFile(doc, file.OpenPath().c_str(), HPDF_TRUE);
  file.Remove();
  if (name == nullptr) {
    // A failed load leaves the document's error set, which would make every
    // later call on it fail.
    HPDF_ResetError(doc);
  }
  return name;
}

}  // namespace kzx
