#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kzx {

// The TrueType face cut down to the glyphs of `characters` (Unicode code
// points), the glyphs those are composed of and the missing-character glyph,
// each with its outline and metrics. The face keeps its names, character map
// and the whole face's bounding box, so text set in it measures and renders
// as in the whole face. Hinting instructions and glyph names are left out;
// the hinting tables the PDF library requires stay, empty. The bytes depend
// on the arguments alone. Empty when the bytes are not a face that can be cut.
std::vector<std::uint8_t> SubsetFace(std::span<const std::uint8_t> face, std::span<const std::uint32_t> characters);

}  // namespace kzx
