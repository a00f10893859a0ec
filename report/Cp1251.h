#pragma once
// Windows-1251, the single-byte code page in which every report text reaches
// the PDF faces. The conversion is a fixed table: no process-wide converter
// state, no dependence on the system's own code pages.

#include <string>
#include <string_view>

namespace kzx {

// UTF-8 to Windows-1251 bytes. A character the code page lacks, and every
// malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1251(std::string_view utf8);

// Windows-1251 bytes to UTF-8. The one unassigned byte, 0x98, becomes "?".
std::string Cp1251ToUtf8(std::string_view cp1251);

}  // namespace kzx
