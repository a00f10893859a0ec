#pragma once

#include <hpdf.h>

#include <cstdint>
#include <span>

namespace kzx {

// Loads a TrueType face from its file bytes into the document with embedding
// on and returns the name it is registered under, or null when it cannot be
// loaded. The bytes are not referenced after the call.
const char* LoadTrueTypeFace(HPDF_Doc doc, std::span<const std::uint8_t> face);

// True when the bytes start with a TrueType table directory whose tables all
// lie inside the bytes. The face loader cannot be trusted with anything else.
bool HasSoundTableDirectory(std::span<const std::uint8_t> face);

}  // namespace kzx
