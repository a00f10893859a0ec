#pragma once

#include <hpdf.h>

#include <cstdint>
#include <span>
#include <vector>

#include "TemporaryFaceFile.h"

namespace kzx {

// What of a face goes into the document.
enum class FaceForm {
  // Only the glyphs of the characters the report encoding can show: the
  // document keeps just these, and the library reads the face far faster.
  Subset,
  // The face file as it is, to compare the two.
  Whole,
};

// Loads a TrueType face from its file bytes into the document with embedding
// on and returns the name it is registered under, or null when it cannot be
// loaded (or, as a subset, cannot be cut). Both forms show the report
// encoding's text alike and go by the same name. The bytes are not referenced
// after the call. They pass through `file`, whose name is removed at once
// where the system allows it while the library holds the file open (POSIX);
// elsewhere (Windows) when `file` is destroyed, which must come after the
// document is freed.
const char* LoadTrueTypeFace(HPDF_Doc doc, std::span<const std::uint8_t> face, FaceForm form,
                             TemporaryFaceFile& file);

// The Unicode characters of the report encoding's printable codes, as the
// document maps them to glyphs: the characters a report's text can hold.
std::vector<std::uint32_t> ReportEncodingCharacters(HPDF_Doc doc);

// True when the bytes start with a TrueType table directory whose tables all
// lie inside the bytes. The face loader cannot be trusted with anything else.
bool HasSoundTableDirectory(std::span<const std::uint8_t> face);

}  // namespace kzx
