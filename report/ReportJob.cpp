#include "ReportJob.h"

#include <hpdf.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "Cp1251.h"
#include "Pdfreport.h"
#include "ReportSeal.h"
#include "ReportSections.h"
#include "SealSeed.h"

namespace kzx {

namespace {

// Page geometry, millimetres from the page's top-left corner.
constexpr float Margin = 10.0f;
constexpr float LogoSize = 20.0f;
constexpr float TextSize = 10.0f;
constexpr float StatusSize = 12.0f;
constexpr float StatusGap = 2.0f;
constexpr float LeadingPt = 11.3386f;  // 4 mm
// The rule sits below the logo whatever the number of contact lines.
constexpr float RuleY = Margin + LogoSize + 5.0f;
constexpr float TableTop = 40.0f;
constexpr float SectionGap = 10.0f;

std::string TakeLast(std::vector<std::string>& list) {
  if (list.empty()) return {};
  std::string text = std::move(list.back());
  list.pop_back();
  return text;
}

std::string TakeFirst(std::vector<std::string>& list) {
  if (list.empty()) return {};
  std::string text = std::move(list.front());
  list.erase(list.begin());
  return text;
}

bool PrintableAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// Title, producer and keywords (the seal's placeholder code), plus the
// creation date. An information string with bytes outside printable ASCII
// would be read as PDFDocEncoding, which has no Cyrillic; such a title is set
// once more through the document's Windows-1251 encoder, which writes it as
// UTF-16 with a byte order mark. The keywords must stay a plain literal: the
// seal takes their exact place.
void SetDocumentInformation(TpdfReport& report, const std::string& title) {
  report.SetDocumentInfo({SealSeedCode(), ReportProducer(), title});
  if (!PrintableAscii(title)) {
    HPDF_ResetError(report.Doc);
    HPDF_SetCurrentEncoder(report.Doc, ReportEncoding);
    HPDF_SetInfoAttr(report.Doc, HPDF_INFO_TITLE, title.c_str());
  }
}

// The report page, row by row: contact block and identity block beside the
// logo, the indicator line, the dashed rule, the zone table, then the two
// information sections side by side below it.
void DrawPage(TpdfReport& report) {
  HPDF_Page page = report.AddPage();
  if (page == nullptr) return;
  HPDF_Font regular = report.Font(report.RegularFontName);
  HPDF_Font bold = report.Font(report.BoldFontName);
  HPDF_Page_SetFontAndSize(page, regular, TextSize);
  const float w = report.PageWidthMm();

  report.DrawLogo(Margin, Margin, LogoSize);
  HPDF_Page_SetTextLeading(page, LeadingPt);
  float leading = report.LeadingMm();
  report.DrawTextLines(AlignLeft, w / 6, Margin + leading, report.HeaderLines, 0);

  const std::string status = TakeLast(report.IdentityPairs);
  const std::string indicator = TakeLast(report.IdentityPairs);
  report.DrawLabelPairs(bold, 5 * w / 6, Margin + leading, report.IdentityPairs, HPDF_Page_GetCurrentFontSize(page),
                        0);

  const float h = leading * static_cast<float>(report.HeaderLines.size());
  HPDF_Page_GSave(page);
  HPDF_Page_SetFontAndSize(page, bold, TextSize);
  report.DrawText(AlignRight, false, 5 * w / 6, Margin + h, indicator);
  HPDF_Page_SetFontAndSize(page, bold, StatusSize);
  report.DrawStatusBox(report.StatusKind, 5 * w / 6, Margin + h, StatusGap, status);
  HPDF_Page_GRestore(page);

  report.DrawDashedRule(Margin, RuleY);

  // The table sets its own leading; the saved state brings the 4 mm back.
  HPDF_Page_GSave(page);
  report.SetLeadingFromFont();
  const float bottom = report.DrawZoneTable(Margin, TableTop);
  HPDF_Page_GRestore(page);

  std::string generalHeading = TakeFirst(report.GeneralInfoPairs);
  std::string settingsHeading = TakeFirst(report.SettingsPairs);
  report.DrawHeadingRow(Margin, bottom + SectionGap, {std::move(generalHeading), std::move(settingsHeading)});

  leading = report.LeadingMm();
  const float size = HPDF_Page_GetCurrentFontSize(page);
  report.DrawLabelPairs(bold, w / 4, bottom + SectionGap + leading, report.GeneralInfoPairs, size, 0);
  report.DrawLabelPairs(bold, w / 4 + w / 2, bottom + SectionGap + leading, report.SettingsPairs, size, 0);
}

}  // namespace

std::string ReportProducer() {
  return "Kelvarion-ZX v." + std::to_string(KZX_VERSION_MAJOR) + "." + std::to_string(KZX_VERSION_MINOR) + "." +
         std::to_string(KZX_VERSION_PATCH);
}

SealedReport BuildSealedReport(DeviceInfo& info, const DeviceSettings& settings, const ZoneCounters& counters,
                               const TextTable& texts, const ReportJobOptions& options) {
  SealedReport result;
  {
    TpdfReport report(ResourceBytes(ResourceId::RegularFont), ResourceBytes(ResourceId::BoldFont),
                      ResourceBytes(ResourceId::ItalicFont), options.Faces);
    // The faces are the program's own, so they fail to load only when the
    // system does (no room for the loader's temporary files); a report without
    // its text must not be saved as if it were complete.
    if (report.RegularFontName == nullptr || report.BoldFontName == nullptr || report.ItalicFontName == nullptr) {
      throw ReportJobError("the report's fonts could not be loaded");
    }
    if (options.Clock) report.Clock = options.Clock;
    {
      const RgbImage logo = options.Logo ? *options.Logo : LogoImage();
      report.LoadLogo(logo.Pixels, logo.Width, logo.Height);
    }

    // The run record, the user's number format and every section, the zone
    // table before all that reads the run's verdict.
    ReportSections sections = ComposeSections(info, settings, counters, texts, options.Format);
    report.HeaderLines = std::move(sections.HeaderLines);
    report.ZoneTableHeader = std::move(sections.ZoneTableHeader);
    report.ZoneTableCells = std::move(sections.ZoneTableCells);
    report.IdentityPairs = std::move(sections.IdentityPairs);
    report.StatusKind = sections.StatusKind;
    report.GeneralInfoPairs = std::move(sections.GeneralInfoPairs);
    report.SettingsPairs = std::move(sections.SettingsPairs);
    result.ReportNumber = Cp1251ToUtf8(sections.ReportNumber);
    result.FileName = std::move(sections.FileName);

    SetDocumentInformation(report, sections.ReportNumber);
    DrawPage(report);
    result.Image = report.SaveToMemory();
  }
  SealReportImage(result.Image.data(), result.Image.size());
  return result;
}

}  // namespace kzx
