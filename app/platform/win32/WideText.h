#pragma once
// Conversion between the program's UTF-8 texts and the UTF-16 of the Windows
// API, so that paths and messages keep every character, whatever the user's
// ANSI code page.

#include <string>
#include <string_view>

namespace kzx {

// `text` (UTF-8) as UTF-16; an invalid sequence becomes U+FFFD.
std::wstring Widen(std::string_view text);
// `text` (UTF-16) as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view text);

}  // namespace kzx
