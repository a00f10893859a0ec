#pragma once
// The name the save dialog offers for a report. The report number is made of
// device bytes, so it is not trusted as a file name as it stands.

#include <string>
#include <string_view>

namespace kzx {

// UTF-8 file name (without extension) for the Windows-1251 `reportNumber`.
// Path separators, control bytes, NUL and the characters that file systems or
// the dialog's name field treat specially (: * ? " < > |) become "_", as do
// leading dots, so the name can neither leave the dialog's folder nor be "."
// or ".." nor hide; an empty name becomes "_". Other characters, Cyrillic
// included, are kept.
std::string SafeFileName(std::string_view reportNumber);

}  // namespace kzx
