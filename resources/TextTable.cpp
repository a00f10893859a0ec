/*
 * Looks up texts by key in a fixed span of entries and returns the column of the active language.
 */
#include "TextTable.h"

#include <algorithm>
#include <cctype>

namespace kzx {

namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The lengths must match first, so "ids_5" matches "IDS_5" but not "IDS_50".
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

TextTable::TextTable(std::span<const TextEntry> entries, Language active) : entries_(entries), active_(active) {}

std::string TextTable::GetTextOrDefault(std::string_view id) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const TextEntry& e) { return EqualsIgnoringCase(e.Key, id); });
  // An unknown key gives an empty string; the search is linear and the first matching key wins.
  if (it == entries_.end()) return {};
  const std::string_view text = active_ == Language::English ? it->Column2 : it->Column1;
  // An empty English column falls back to the first column: "Yes" gives "&Yes".
  return std::string(text.empty() ? it->Column1 : text);
}

}  // namespace kzx
