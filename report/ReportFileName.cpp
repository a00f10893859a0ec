/*
 * Replaces leading dots and unsafe bytes with "_" in place, then converts the Windows-1251 result
 * to UTF-8.
 */
#include "ReportFileName.h"

#include <cstdint>

#include "Cp1251.h"

namespace kzx {

namespace {

bool Unsafe(std::uint8_t b) {
  // 0x98 is the byte Cp1251ToUtf8 turns into "?", which would otherwise put that character into
  // the name.
  if (b < 0x20 || b == 0x7F || b == 0x98) return true;
  switch (b) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string SafeFileName(std::string_view reportNumber) {
  std::string name(reportNumber);
  if (name.empty()) return "_";
  // Only the leading run of dots changes, so "..a.b" becomes "__a.b".
  for (std::size_t at = 0; at < name.size() && name[at] == '.'; ++at) name[at] = '_';
  for (char& ch : name) {
    if (Unsafe(static_cast<std::uint8_t>(ch))) ch = '_';
  }
  return Cp1251ToUtf8(name);
}

}  // namespace kzx
