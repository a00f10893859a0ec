// Any bytes as the three device records (58 + 56 + 56 bytes), then one
// optional byte that picks the text column and the number locale: the run
// record, the zone evaluation and every section's texts, without drawing a
// document. Whatever the records say, the texts keep the shape the page is
// drawn from, and the run verdict, the zone rows and the status box agree.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "DeviceRecords.h"
#include "TakeRecord.h"
#include "ReportSections.h"
#include "TextTable.h"
#include "ZoneTexts.h"

namespace {

void Require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "fuzz_report_texts: %s\n", what);
    std::abort();
  }
}

bool EndsWith(std::string_view text, std::string_view end) { return text.ends_with(end); }

// Every byte must have a glyph in the report's faces: no control code (a zero
// byte would also cut the text short on its way to the PDF library), no DEL,
// not the unassigned 0x98.
bool Printable(std::string_view text) {
  for (const char c : text) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x20 || b == 0x7F || b == 0x98) return false;
  }
  return true;
}

bool Digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void CheckTexts(const kzx::ReportSections& s) {
  for (const auto* list : {&s.HeaderLines, &s.ZoneTableHeader, &s.ZoneTableCells, &s.IdentityPairs,
                           &s.GeneralInfoPairs, &s.SettingsPairs}) {
    for (const std::string& text : *list) {
      Require(!text.empty(), "an empty text");
      Require(Printable(text), "a text holds a byte without a glyph");
    }
  }
  Require(Printable(s.ReportNumber), "the report number holds a byte without a glyph");
  Require(!s.FileName.empty(), "no file name");
}

// The table's rows: one per configured zone (at most eight), plus the normal
// row when the normal zone is one of them; five cells each, labelled 1, 2, ...
// with the normal row's label starred. Returns whether a zone row shows a
// violation.
bool CheckZoneTable(const kzx::ReportSections& s, const kzx::DeviceSettings& settings, const kzx::TextTable& texts) {
  Require(s.ZoneTableHeader.size() == 6, "the table header is not six texts");
  Require(s.ZoneTableCells.size() % 5 == 0, "a table row without five cells");
  const unsigned zones = settings.ZoneCount() < 8 ? settings.ZoneCount() : 8;
  const unsigned normal = settings.NormalZone();
  const bool hasNormal = normal < zones;
  const std::size_t rows = s.ZoneTableCells.size() / 5;
  Require(rows == zones + (hasNormal ? 1u : 0u), "the body rows do not follow from ZoneCount and NormalZone");

  const std::string ok = kzx::ReportText(texts, "IDS_12");
  const std::string violation = kzx::ReportText(texts, "IDS_13");
  const std::string hours = " " + kzx::ReportText(texts, "IDS_18");
  bool violated = false;
  for (std::size_t r = 0; r < rows; ++r) {
    const std::string* cell = &s.ZoneTableCells[5 * r];
    const std::string number = std::to_string(r + 1);
    const bool normalRow = hasNormal && r + 1 == zones - normal;
    if (normalRow) {
      Require(cell[0] == "*" + number, "the normal row's label is not its starred row number");
      Require(cell[2] == "\x97" && cell[3] == "\x97", "the normal row lacks its em dashes");
      Require(cell[4] == kzx::ReportText(texts, "IDS_62"), "the normal row lacks the normal-zone word");
      continue;
    }
    Require(cell[0] == number, "a zone row's label is not its row number");
    Require(cell[4] == ok || EndsWith(cell[4], hours), "a zone status is neither OK nor hours");
    Require(cell[4] != violation, "the run's violation word in the table");
    violated = violated || cell[4] != ok;
  }
  return violated;
}

void CheckVerdict(const kzx::ReportSections& s, std::uint8_t before, std::uint8_t after, bool zoneViolated,
                  const kzx::TextTable& texts) {
  constexpr std::uint8_t Violated = kzx::DeviceInfo::ViolatedRunState;
  Require(after == before || after == Violated, "RunState changed to something other than 3");
  Require(!zoneViolated || after == Violated, "a violated zone left the run unviolated");
  Require(zoneViolated || after == before, "RunState changed without a violated zone");

  Require(s.IdentityPairs.size() == 8, "the identity block is not eight texts");
  Require(s.StatusKind == (after == Violated ? 1 : 0), "the status box's colour disagrees with RunState");
  Require(s.IdentityPairs[7] == kzx::ReportText(texts, after == Violated ? "IDS_13" : "IDS_12"),
          "the run status disagrees with RunState");
  Require(s.IdentityPairs[5] == s.ReportNumber, "the printed report number is not the report number");
  const std::string serialDash = s.IdentityPairs[3] + "-";
  Require(s.ReportNumber.starts_with(serialDash), "the report number does not start with the serial");
  const std::string run = s.ReportNumber.substr(serialDash.size());
  Require(Digits(run) && run.size() >= 2, "the run number is not two digits or more");

  Require(s.GeneralInfoPairs.size() == (after == Violated ? 11u : 9u),
          "the general information does not follow the run verdict");
  Require(s.GeneralInfoPairs[0] == kzx::ReportText(texts, "IDS_55"), "general information without its heading");
  Require((after == Violated) == (s.GeneralInfoPairs[5] == kzx::ReportText(texts, "IDS_69")),
          "the violation time does not follow the run verdict");
  Require(EndsWith(s.GeneralInfoPairs.back(), " " + kzx::ReportText(texts, "IDS_18")),
          "the elapsed time is not in hours");
}

void CheckHeadAndSettings(const kzx::ReportSections& s, const kzx::TextTable& texts) {
  Require(s.HeaderLines.size() == 5, "the contact block is not five lines");
  Require(s.SettingsPairs.size() == 5, "the settings are not five texts");
  Require(s.SettingsPairs[0] == kzx::ReportText(texts, "IDS_61"), "settings without their heading");
  const std::string minutes = " " + kzx::ReportText(texts, "IDS_19");
  Require(s.SettingsPairs[2] == kzx::ReportText(texts, "IDS_17") || EndsWith(s.SettingsPairs[2], minutes),
          "the start delay is neither unset nor minutes");
  Require(EndsWith(s.SettingsPairs[4], minutes), "the logging interval is not in minutes");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A fixed zone without daylight saving, known without the zone database,
  // so that a finding replays the same anywhere.
  ::setenv("TZ", "MSK-3", 1);
  ::tzset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto info = kzx::fuzz::TakeRecord<kzx::DeviceInfo>(data, size);
  const auto settings = kzx::fuzz::TakeRecord<kzx::DeviceSettings>(data, size);
  const auto counters = kzx::fuzz::TakeRecord<kzx::ZoneCounters>(data, size);
  const std::uint8_t choice = size > 0 ? data[0] : 0;

  static const char* const Locales[] = {"C", "ru_RU.UTF-8", "en_US.UTF-8", "C"};
  const kzx::TextTable& texts =
      kzx::InterfaceTexts((choice & 1) != 0 ? kzx::Language::English : kzx::Language::Russian);
  kzx::ReportFormat format;
  format.LocaleName = Locales[(choice >> 1) & 3];
  format.Now = [] { return std::time_t{1797239100}; };

  const std::uint8_t before = info.RunState();
  const kzx::ReportSections s = kzx::ComposeSections(info, settings, counters, texts, format);
  CheckTexts(s);
  const bool zoneViolated = CheckZoneTable(s, settings, texts);
  CheckVerdict(s, before, info.RunState(), zoneViolated, texts);
  CheckHeadAndSettings(s, texts);
  return 0;
}
