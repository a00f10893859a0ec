#pragma once

#include <hpdf.h>

#include <cstdint>
#include <span>

#include "TemporaryFaceFile.h"

namespace kzx {

// Loads a TrueType face from its file bytes into the document with embedding
// on and returns the name it is registered under, or null when it cannot be
// loaded. The bytes are not referenced after the call. They pass through
// `file`, whose name is removed at once where the system allows it while the
// library holds the file open (POSIX); elsewhere (Windows) when `file` is
// destroyed, which must come after the document is freed.
const char* LoadTrueTypeFace(HPDF_Doc doc, std::span<const std::uint8_t> face, TemporaryFaceFile& file);

// True when the bytes start with a TrueType table directory whose tables all
// lie inside the bytes. The face loader cannot be trusted with anything else.
bool HasSoundTableDirectory(std::span<const std::uint8_t> face);

}  // namespace kzx
