/*
 * Implements the report document over libharu. Every drawing call targets the last page of Pages
 * and returns at once when there is none, converting millimetres measured down from the top into
 * points measured up from the bottom. Underline width and leading are read from the font and size
 * the caller selected on the page.
 */
#include "Pdfreport.h"

#include "FaceLoader.h"
#include "Units.h"

namespace kzx {

TpdfReport::TpdfReport(std::span<const std::uint8_t> regularFace, std::span<const std::uint8_t> boldFace,
                       std::span<const std::uint8_t> italicFace) {
  Doc = HPDF_New(nullptr, nullptr);
  HPDF_SetCompressionMode(Doc, HPDF_COMP_ALL);
  // Each face uses its own temporary file slot, which must outlive Doc; a failed load stores null
  // in the name.
  RegularFontName = LoadTrueTypeFace(Doc, regularFace, faceFiles_[0]);
  BoldFontName = LoadTrueTypeFace(Doc, boldFace, faceFiles_[1]);
  ItalicFontName = LoadTrueTypeFace(Doc, italicFace, faceFiles_[2]);
}

// Members, the face files included, are destroyed after this body, so the document has closed the
// files before they go.
TpdfReport::~TpdfReport() { HPDF_Free(Doc); }

// Stale errors are cleared before each document-level call: libharu refuses
// every further document call (saving included) once one has failed, and no
// result is checked here.
HPDF_Page TpdfReport::AddPage() {
  HPDF_ResetError(Doc);
  HPDF_Page page = HPDF_AddPage(Doc);
  if (page == nullptr) {
    return nullptr;
  }
  // This libharu generation truncates its default page size to whole points,
  // so the A4 size is set explicitly.
  HPDF_Page_SetWidth(page, HPDF_DEF_PAGE_WIDTH);
  HPDF_Page_SetHeight(page, HPDF_DEF_PAGE_HEIGHT);
  Pages.push_back(page);
  return page;
}

HPDF_Page TpdfReport::CurrentPage() const { return Pages.empty() ? nullptr : Pages.back(); }

HPDF_Font TpdfReport::Font(const char* name) const {
  if (name == nullptr) {
    return nullptr;
  }
  HPDF_ResetError(Doc);
  return HPDF_GetFont(Doc, name, ReportEncoding);
}

HPDF_Image TpdfReport::LoadLogo(std::span<const std::uint8_t> rgb, int width, int height) {
  // Cleared first so any rejected or failed load leaves no stale image for DrawLogo.
  LogoImage = nullptr;
  // Three bytes per pixel: a 4 x 2 logo needs exactly 24 bytes.
  if (width <= 0 || height <= 0 ||
      rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    return nullptr;
  }
  HPDF_ResetError(Doc);
  LogoImage = HPDF_LoadRawImageFromMem(Doc, rgb.data(), static_cast<HPDF_UINT>(width),
                                       static_cast<HPDF_UINT>(height), HPDF_CS_DEVICE_RGB, 8);
  return LogoImage;
}

void TpdfReport::SetDocumentInfo(std::vector<std::string> items) {
  HPDF_ResetError(Doc);
  // The back of the list goes first: {"k", "p", "t"} gives title t, producer p and keywords k; any
  // further items at the front are ignored.
  for (HPDF_InfoType type : {HPDF_INFO_TITLE, HPDF_INFO_PRODUCER, HPDF_INFO_KEYWORDS}) {
    if (items.empty()) {
      break;
    }
    HPDF_SetInfoAttr(Doc, type, items.back().c_str());
    items.pop_back();
  }

  using namespace std::chrono;
  // system_clock counts UTC, so splitting at whole days gives the UTC date and the time of day
  // without any zone lookup.
  const auto now = floor<seconds>(Clock());
  const auto day = floor<days>(now);
  const year_month_day date{day};
  const hh_mm_ss time{now - day};
  HPDF_Date stamp{};
  stamp.year = static_cast<HPDF_INT>(int(date.year()));
  stamp.month = static_cast<HPDF_INT>(unsigned(date.month()));
  stamp.day = static_cast<HPDF_INT>(unsigned(date.day()));
  stamp.hour = static_cast<HPDF_INT>(time.hours().count());
  stamp.minutes = static_cast<HPDF_INT>(time.minutes().count());
  stamp.seconds = static_cast<HPDF_INT>(time.seconds().count());
  // A blank zone indicator writes the date without any time-zone suffix.
  stamp.ind = ' ';
  stamp.off_hour = 0;
  stamp.off_minutes = 0;
  HPDF_SetInfoDateAttr(Doc, HPDF_INFO_CREATION_DATE, stamp);
}

float TpdfReport::PageHeightPt() const { return HPDF_Page_GetHeight(CurrentPage()); }

float TpdfReport::PageWidthMm() const { return PtToMm(HPDF_Page_GetWidth(CurrentPage())); }

float TpdfReport::LeadingMm() const { return PtToMm(HPDF_Page_GetTextLeading(CurrentPage())); }

// Flips the axis: PDF y counts up from the bottom edge in points, the report's y down from the top
// in millimetres.
float TpdfReport::PdfY(float yMm) const { return PageHeightPt() - MmToPt(yMm); }

// The thin-rule width in points: a third of the current font's descent at its size.
float TpdfReport::ThinRuleWidth() const {
  HPDF_Page page = CurrentPage();
  HPDF_Font font = HPDF_Page_GetCurrentFont(page);
  if (font == nullptr) {
    return 0.0f;
  }
  const float descent = static_cast<float>(HPDF_Font_GetDescent(font));
  // Descent is negative, in thousandths of the size: a descent of -250 at 12 points gives -250 *
  // -4 * 0.001 = 1 point.
  return descent * (-HPDF_Page_GetCurrentFontSize(page) / 3.0f) * 0.001f;
}

void TpdfReport::DrawLine(float x1, float y1, float x2, float y2, float width) {
  HPDF_Page page = CurrentPage();
  if (page == nullptr) {
    return;
  }
  HPDF_Page_SetLineWidth(page, width);
  HPDF_Page_MoveTo(page, MmToPt(x1), PdfY(y1));
  HPDF_Page_LineTo(page, MmToPt(x2), PdfY(y2));
  HPDF_Page_Stroke(page);
}

void TpdfReport::DrawText(int alignment, bool underline, float x, float y, const std::string& text) {
  HPDF_Page page = CurrentPage();
  if (page == nullptr) {
    return;
  }
  const float width = HPDF_Page_TextWidth(page, text.c_str());
  if (alignment == AlignCentre) {
    // The measured width is in points at the current font and size, so centring shifts x left by
    // half of it, in millimetres.
    x -= PtToMm(width / 2.0f);
  } else if (alignment == AlignRight) {
    x -= PtToMm(width);
  }
  HPDF_Page_BeginText(page);
  HPDF_Page_MoveTextPos(page, MmToPt(x), PdfY(y));
  HPDF_Page_ShowText(page, text.c_str());
  HPDF_Page_EndText(page);

  // The rule sits one rule width below the baseline, since y grows downwards; GSave and GRestore
  // undo the round cap and the line width DrawLine sets.
  if (underline) {
    HPDF_Page_GSave(page);
    HPDF_Page_SetLineCap(page, HPDF_ROUND_END);
    const float rule = ThinRuleWidth();
    const float offset = PtToMm(rule);
    DrawLine(x, y + offset, x + PtToMm(width), y + offset, rule);
    HPDF_Page_GRestore(page);
  }
}

void TpdfReport::DrawDashedRule(float margin, float y) {
  HPDF_Page page = CurrentPage();
  if (page == nullptr) {
    return;
  }
  static constexpr HPDF_UINT16 Dash[] = {3, 7};
  HPDF_Page_GSave(page);
  // Three units on, seven off, starting two units into the pattern.
  HPDF_Page_SetDash(page, Dash, 2, 2);
  HPDF_Page_SetLineCap(page, HPDF_ROUND_END);
  HPDF_Page_SetGrayStroke(page, 127.0f / 255.0f);
  DrawLine(margin, y, PageWidthMm() - margin, y, 1.0f);
  HPDF_Page_GRestore(page);
}

void TpdfReport::DrawLogo(float x, float y, float size) {
  HPDF_Page page = CurrentPage();
  if (page == nullptr || LogoImage == nullptr) {
    return;
  }
  const float side = MmToPt(size);
  // The image is placed by its bottom-left corner, hence the y of the square's lower edge, y +
  // size.
  HPDF_Page_DrawImage(page, LogoImage, MmToPt(x), PdfY(y + size), side, side);
}

void TpdfReport::SetLeadingFromFont() {
  HPDF_Page page = CurrentPage();
  HPDF_Font font = HPDF_Page_GetCurrentFont(page);
  if (page == nullptr || font == nullptr) {
    return;
  }
  const HPDF_Box box = HPDF_Font_GetBBox(font);
  // Leading is the box height scaled from thousandths: a box from -300 to 900 at 10 points gives
  // 12 points.
  HPDF_Page_SetTextLeading(page, HPDF_Page_GetCurrentFontSize(page) * (box.top - box.bottom) / 1000.0f);
}

std::vector<std::uint8_t> TpdfReport::SaveToMemory() { return SaveDocumentToMemory(Doc); }

std::vector<std::uint8_t> SaveDocumentToMemory(HPDF_Doc doc) {
  HPDF_ResetError(doc);
  if (HPDF_SaveToStream(doc) != HPDF_OK) {
    return {};
  }
  HPDF_UINT32 size = HPDF_GetStreamSize(doc);
  HPDF_ResetStream(doc);
  std::vector<std::uint8_t> image(size);
  // Reading up to the end of the stream reports an end-of-stream status;
  // the byte count says how much arrived.
  HPDF_ReadFromStream(doc, image.data(), &size);
  image.resize(size);
  return image;
}

}  // namespace kzx
