#pragma once

#include <hpdf.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "TemporaryFaceFile.h"

namespace kzx {

// Text alignments of DrawText and DrawTextLines; any other value aligns left.
inline constexpr int AlignLeft = 0;
inline constexpr int AlignCentre = 1;
inline constexpr int AlignRight = 2;

// Status box fills of DrawStatusBox.
inline constexpr int StatusGreen = 0;
inline constexpr int StatusRed = 1;
inline constexpr int StatusWhite = 2;
inline constexpr int StatusGrey = 3;
inline constexpr int StatusBlack = 4;

// Every face is used under this single-byte encoding; report texts are Windows-1251 bytes.
inline constexpr const char* ReportEncoding = "CP1251";

// The whole serialised file of `doc`, written through libharu's memory stream;
// empty when the document cannot be written.
std::vector<std::uint8_t> SaveDocumentToMemory(HPDF_Doc doc);

// The report document: one libharu document with three embedded TrueType
// faces, its pages, the logo and the section text lists, plus the drawing
// operations of the report page. Positions are millimetres from the page's
// top-left corner, y growing downwards (a text's y is its baseline); line
// widths are points. Drawing goes to the current page, the last of Pages, and
// uses whatever font, size, colour and leading the caller last set. libharu
// results are not checked: a failing call leaves its part of the page out.
class TpdfReport {
 public:
  // Creates the document (all streams compressed) and loads the three faces
  // with embedding; a face that cannot be loaded leaves its name null.
  TpdfReport(std::span<const std::uint8_t> regularFace, std::span<const std::uint8_t> boldFace,
             std::span<const std::uint8_t> italicFace);
  ~TpdfReport();
  TpdfReport(const TpdfReport&) = delete;
  TpdfReport& operator=(const TpdfReport&) = delete;

  HPDF_Image LogoImage = nullptr;
  std::vector<std::string> HeaderLines;
  std::vector<std::string> IdentityPairs;
  std::int32_t StatusKind = 0;
  std::vector<std::string> ZoneTableHeader;
  std::vector<std::string> ZoneTableCells;
  std::vector<std::string> GeneralInfoPairs;
  std::vector<std::string> SettingsPairs;
  std::vector<HPDF_Page> Pages;
  HPDF_Doc Doc = nullptr;
  const char* RegularFontName = nullptr;
  const char* BoldFontName = nullptr;
  const char* ItalicFontName = nullptr;

  // Source of the current time for the creation date; tests replace it.
  std::function<std::chrono::system_clock::time_point()> Clock = [] { return std::chrono::system_clock::now(); };

  // Adds an A4 portrait page (595.276 x 841.89 points) and makes it current.
  HPDF_Page AddPage();

  // The current page, or null before the first AddPage.
  HPDF_Page CurrentPage() const;

  // The document's font of that name under the report encoding, or null.
  HPDF_Font Font(const char* name) const;

  // Loads width x height 8-bit RGB pixels (rows top to bottom) as LogoImage;
  // leaves LogoImage null when the pixel count does not match the size.
  HPDF_Image LoadLogo(std::span<const std::uint8_t> rgb, int width, int height);

  // Takes title, producer and keywords from the back of the list (as many as
  // it holds) and sets the creation date to the current UTC time.
  void SetDocumentInfo(std::vector<std::string> items);

  // One straight line; the line width stays set afterwards.
  void DrawLine(float x1, float y1, float x2, float y2, float width);

  // One line of text at baseline y, aligned on x, optionally underlined.
  void DrawText(int alignment, bool underline, float x, float y, const std::string& text);

  // A grey dashed rule across the page, margin millimetres in from either edge.
  void DrawDashedRule(float margin, float y);

  // The logo scaled into a square with its top-left corner at (x, y).
  void DrawLogo(float x, float y, float size);

  // Sets the text leading from the current font's bounding box and size.
  void SetLeadingFromFont();

  // Lines one under the other; step 0 advances by the leading, otherwise step
  // is the height of the whole block.
  void DrawTextLines(int alignment, float x, float y, std::vector<std::string> texts, float step);

  // Label/value rows meeting at x: labels right-aligned in font, values
  // left-aligned in the current font. With an odd count the first text is a
  // heading centred on x at headingSize. Step as in DrawTextLines, per row.
  void DrawLabelPairs(HPDF_Font font, float x, float y, std::vector<std::string> texts, float headingSize,
                      float step);

  // A text at (x, y) on a filled, framed box reaching gap millimetres beyond it.
  void DrawStatusBox(int kind, float x, float y, float gap, const std::string& text);

  // Headings side by side in equal shares of the page width, each in the
  // italic face at 12 points above a grey rule at y.
  void DrawHeadingRow(float margin, float y, std::vector<std::string> headings);

  // The zone table from ZoneTableHeader and ZoneTableCells, its top at y,
  // margin millimetres in from either page edge; returns the y of its bottom.
  float DrawZoneTable(float margin, float y);

  // Serialises the document through libharu's memory stream.
  std::vector<std::uint8_t> SaveToMemory();

  // The current page's width, and its text leading, in millimetres.
  float PageWidthMm() const;
  float LeadingMm() const;

 private:
  float PageHeightPt() const;
  float PdfY(float yMm) const;
  float ThinRuleWidth() const;

  // The faces' temporary files, kept where the system lets them go only once
  // the document (freed first, in the destructor's body) has closed them.
  std::array<TemporaryFaceFile, 3> faceFiles_;
};

}  // namespace kzx
