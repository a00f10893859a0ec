#pragma once
// The two-language text table from which every user-visible text is taken:
// outcome messages as well as every label and word printed in the report.
// Texts are UTF-8 here; the report converts them to Windows-1251 itself.

#include <span>
#include <string>
#include <string_view>

namespace kzx {

// One entry: an ASCII key and its text in each language column.
struct TextEntry {
  std::string_view Key;
  std::string_view Column1;  // Russian, "Language N1"
  std::string_view Column2;  // English, "Language N2"
};

enum class Language { Russian = 1, English = 2 };

class TextTable {
 public:
  // Entries are not copied and must outlive the table.
  explicit TextTable(std::span<const TextEntry> entries, Language active = Language::Russian);

  // Text of `id` in the active language. Keys compare without regard to letter
  // case; an empty active text falls back to column 1; an unknown key yields "".
  std::string GetTextOrDefault(std::string_view id) const;

  Language ActiveLanguage() const { return active_; }

 private:
  std::span<const TextEntry> entries_;
  Language active_;
};

// The product's text table with the given column active. The program always
// uses Russian; English is carried for completeness and for tests.
const TextTable& InterfaceTexts(Language active = Language::Russian);

// Caption of the progress window, the same in both languages.
std::string_view ProgramCaption();

}  // namespace kzx
