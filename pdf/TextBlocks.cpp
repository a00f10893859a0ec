/*
 * Draws grouped text on the report's current page: stacked lines, right and left label pairs under
 * an optional centred heading, a filled status box around a text, and a row of headings each over
 * a grey rule. Methods that change font, fill or line style do so between GSave and GRestore, so
 * the page's settings are back afterwards. Positions are in millimetres, and y moves on by one
 * step per line.
 */
#include "Pdfreport.h"
#include "Units.h"

namespace kzx {

namespace {

constexpr float HeadingRowFontSize = 12.0f;
constexpr float RuleGrey = 127.0f / 255.0f;
constexpr float LightTone = 191.0f / 255.0f;

}  // namespace

void TpdfReport::DrawTextLines(int alignment, float x, float y, std::vector<std::string> texts, float step) {
  if (texts.empty()) {
    return;
  }
  // A step of 0 means one leading per line. Otherwise step is the whole block's height shared out,
  // so 3 lines with step 12 sit 4 mm apart.
  const float lineStep = step == 0.0f ? LeadingMm() : step / static_cast<float>(texts.size());
  for (const std::string& text : texts) {
    DrawText(alignment, false, x, y, text);
    y += lineStep;
  }
}

void TpdfReport::DrawLabelPairs(HPDF_Font font, float x, float y, std::vector<std::string> texts, float headingSize,
                                float step) {
  HPDF_Page page = CurrentPage();
  if (page == nullptr || texts.empty()) {
    return;
  }
  // An odd count makes the first text a heading on a row of its own: 5 texts give 3 rows, the
  // heading and two pairs.
  const std::size_t rows = (texts.size() + 1) / 2;
  const float rowStep = step == 0.0f ? LeadingMm() : step / static_cast<float>(rows);

  std::size_t next = 0;
  if (texts.size() % 2 == 1) {
    HPDF_Page_GSave(page);
    HPDF_Page_SetFontAndSize(page, font, headingSize);
    DrawText(AlignCentre, false, x, y, texts[next++]);
    HPDF_Page_GRestore(page);
    y += rowStep;
  }
  for (; next + 1 < texts.size(); next += 2) {
    HPDF_Page_GSave(page);
    // Only the right-aligned label is set inside the saved state. The left-aligned value drawn
    // after GRestore keeps the page's own font.
    HPDF_Page_SetFontAndSize(page, font, HPDF_Page_GetCurrentFontSize(page));
    DrawText(AlignRight, false, x, y, texts[next]);
    HPDF_Page_GRestore(page);
    DrawText(AlignLeft, false, x, y, texts[next + 1]);
    y += rowStep;
  }
}

void TpdfReport::DrawStatusBox(int kind, float x, float y, float gap, const std::string& text) {
  HPDF_Page page = CurrentPage();
  if (page == nullptr) {
    return;
  }
  HPDF_Page_GSave(page);
  switch (kind) {
    case StatusGreen: HPDF_Page_SetRGBFill(page, LightTone, 1.0f, LightTone); break;
    case StatusRed: HPDF_Page_SetRGBFill(page, 1.0f, LightTone, LightTone); break;
    case StatusWhite: HPDF_Page_SetGrayFill(page, 1.0f); break;
    case StatusGrey: HPDF_Page_SetGrayFill(page, LightTone); break;
    case StatusBlack: HPDF_Page_SetGrayFill(page, 0.0f); break;
    default: break;
  }
  HPDF_Page_SetLineWidth(page, ThinRuleWidth());

  HPDF_Font font = HPDF_Page_GetCurrentFont(page);
  const float size = HPDF_Page_GetCurrentFontSize(page);
  // Cap height comes in thousandths of the font size: 700 at 10 pt is 7 pt, turned into
  // millimetres below.
  const float capHeight = font == nullptr ? 0.0f : static_cast<float>(HPDF_Font_GetCapHeight(font)) * size / 1000.0f;
  const float textWidth = PtToMm(HPDF_Page_TextWidth(page, text.c_str()));
  const float width = textWidth + 2.0f * gap;
  const float height = PtToMm(capHeight) + 2.0f * gap;
  HPDF_Page_Rectangle(page, MmToPt(x - gap), PdfY(y + gap), MmToPt(width), MmToPt(height));
  HPDF_Page_FillStroke(page);

  // Text on the black box is drawn white; on every other kind it is black.
  HPDF_Page_SetGrayFill(page, kind == StatusBlack ? 1.0f : 0.0f);
  DrawText(AlignLeft, false, x, y, text);
  HPDF_Page_GRestore(page);
}

void TpdfReport::DrawHeadingRow(float margin, float y, std::vector<std::string> headings) {
  HPDF_Page page = CurrentPage();
  if (page == nullptr || headings.empty()) {
    return;
  }
  const float rule = ThinRuleWidth();
  HPDF_Page_GSave(page);
  HPDF_Page_SetFontAndSize(page, Font(ItalicFontName), HeadingRowFontSize);
  HPDF_Page_SetLineCap(page, HPDF_ROUND_END);
  HPDF_Page_SetGrayStroke(page, RuleGrey);
  // The full page width is split evenly between the headings, and margin insets both the text and
  // the rule inside each cell.
  const float cell = PageWidthMm() / static_cast<float>(headings.size());
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const float left = static_cast<float>(i) * cell;
    // The baseline sits as many millimetres above the rule as the rule is points wide.
    DrawText(AlignLeft, false, left + margin, y - rule, headings[i]);
    DrawLine(left + margin, y, left + cell - margin, y, rule);
  }
  HPDF_Page_GRestore(page);
}

}  // namespace kzx
