#include "FaceLoader.h"

#include "FaceSubset.h"
#include "Pdfreport.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace kzx {

namespace {

std::uint32_t ReadBe32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

std::uint16_t ReadBe16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

std::string TemporaryTemplate() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) {
    folder = "/tmp";
  }
  return (folder / "kzx-face-XXXXXX").string();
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
// go through a private temporary file (mode 0600, unpredictable name). The
// library keeps the file open for embedding at save time, so the name can be
// removed as soon as the face is loaded.
const char* LoadTrueTypeFace(HPDF_Doc doc, std::span<const std::uint8_t> face, FaceForm form) {
  if (doc == nullptr || !HasSoundTableDirectory(face)) {
    return nullptr;
  }
  std::vector<std::uint8_t> subset;
  if (form == FaceForm::Subset) {
    subset = SubsetFace(face, ReportEncodingCharacters(doc));
    if (!HasSoundTableDirectory(subset)) {
      return nullptr;
    }
    face = subset;
  }
  std::string path = TemporaryTemplate();
  const int fd = ::mkstemp(path.data());
  if (fd < 0) {
    return nullptr;
  }
  const bool written = WriteAll(fd, face);
  const bool closed = ::close(fd) == 0;
  const char* name = nullptr;
  if (written && closed) {
    HPDF_ResetError(doc);
    name = HPDF_LoadTTFontFromFile(doc, path.c_str(), HPDF_TRUE);
  }
  ::unlink(path.c_str());
  if (name == nullptr) {
    // A failed load leaves the document's error set, which would make every
    // later call on it fail.
    HPDF_ResetError(doc);
  }
  return name;
}

std::vector<std::uint32_t> ReportEncodingCharacters(HPDF_Doc doc) {
  std::vector<std::uint32_t> characters;
  HPDF_ResetError(doc);
  HPDF_Encoder encoder = HPDF_GetEncoder(doc, ReportEncoding);
  if (encoder == nullptr) {
    HPDF_ResetError(doc);
    return characters;
  }
  // Codes below the blank are control codes, which no face draws.
  for (unsigned code = 0x20; code <= 0xFF; ++code) {
    const HPDF_UNICODE character = HPDF_Encoder_GetUnicode(encoder, static_cast<HPDF_UINT16>(code));
    if (character != 0) {
      characters.push_back(character);
    }
  }
  return characters;
}

}  // namespace kzx
