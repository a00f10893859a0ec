#pragma once

// Helpers for checking written PDF files with independent command-line tools
// (qpdf, pdftotext, pdffonts, pdfinfo).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Shell.h"
#include "TempDir.h"

namespace kzx::test {

// True when the named program is on the PATH.
bool ToolAvailable(const std::string& name);

// The first of the named programs that is missing, or an empty string.
std::string MissingTool(const std::vector<std::string>& names);

// One word as pdftotext -bbox reports it, in points from the page's top-left corner.
struct Word {
  std::string Text;
  double XMin = 0;
  double YMin = 0;
  double XMax = 0;
  double YMax = 0;
};

// The words pdftotext finds on the first page, in reading order.
std::vector<Word> BboxWords(const std::filesystem::path& pdf);

// The first word with that exact text; fails the calling test when there is none.
Word FindWord(const std::vector<Word>& words, const std::string& text);

// The page's content operations as qpdf writes them uncompressed: one
// operator per line, operands before it.
struct Operation {
  std::vector<double> Operands;
  std::string Operator;
};
std::vector<Operation> ContentOperations(const std::filesystem::path& pdf, const std::filesystem::path& work);

// The whole output of a command-line tool applied to a file, e.g. "pdffonts".
std::string ToolOutput(const std::string& tool, const std::filesystem::path& pdf);

// The first page as pdftoppm renders it at 100 dpi: a binary PPM image,
// header and pixels; empty when it cannot be rendered.
std::string RenderedPage(const std::filesystem::path& pdf, const std::filesystem::path& work);

// The font and font descriptor dictionaries of the file, each under its object
// number, as qpdf and jq write them: sorted JSON.
std::string FontDictionaries(const std::filesystem::path& pdf);

// UTF-8 text with Russian letters converted to Windows-1251 bytes.
std::string Cp1251(const std::string& utf8);

// Conversions between millimetres and points, written out independently here.
constexpr double Pt(double mm) { return mm / 25.4 * 72.0; }
constexpr double Mm(double pt) { return pt / 72.0 * 25.4; }

inline constexpr double A4WidthPt = 595.276;
inline constexpr double A4HeightPt = 841.89;

// Font metrics of the Liberation Mono faces, in thousandths of the size.
inline constexpr double MonoAdvance = 600.0 / 1000.0;
inline constexpr double MonoDescent = 300.0 / 1000.0;

// The baseline of a pdftotext word box, in points from the page top.
inline double Baseline(const Word& word, double size) { return word.YMax - MonoDescent * size; }

}  // namespace kzx::test
