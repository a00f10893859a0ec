/*
 * Produces the zone table's header texts and body cells as flat lists, five cells per row. Zones
 * are visited from the highest index down to zero; each one is evaluated, which may mark the run
 * violated in `info`, and then formatted through the zone text helpers. The normal row, when one
 * is configured, shares the running label counter.
 */
#include "ZoneTable.h"

#include "ZoneEvaluation.h"
#include "ZoneTexts.h"

namespace kzx {

namespace {

// The Windows-1251 em dash that fills the normal row's counter-type and
// allowed-time cells.
constexpr char kEmDash = static_cast<char>(0x97);

}  // namespace

std::vector<std::string> ZoneTableHeader(const TextTable& texts) {
  std::vector<std::string> header;
  for (const char* id : {"IDS_37", "IDS_38", "IDS_39", "IDS_40", "IDS_41", "IDS_42"}) {
    header.push_back(ReportText(texts, id));
  }
  return header;
}

std::vector<std::string> ZoneTableCells(const TExperiment& run, DeviceInfo& info, const TextTable& texts,
                                        const ReportFormatter& format) {
  std::vector<std::string> cells;
  const unsigned count = run.ZoneCount();
  const std::optional<NormalRange> normal = NormalZoneRange(run);
  unsigned label = 1;
  for (unsigned i = 1; i <= count; ++i) {
    // i = 1..count maps to zones count-1 down to 0; with count 4 the zones go 3, 2, 1, 0, and a
    // count of 0 gives no rows.
    const auto z = static_cast<std::uint8_t>(count - i);
    // Example: with count 4 and normal zone 1, the labels run 1 (zone 3), 2 (zone 2), *3 (normal
    // row), 4 (zone 1), 5 (zone 0).
    if (normal && z == run.NormalZone()) {
      cells.push_back("*" + std::to_string(label++));
      cells.push_back(NormalRangeText(*normal, texts, format));
      cells.emplace_back(1, kEmDash);
      cells.emplace_back(1, kEmDash);
      cells.push_back(ReportText(texts, "IDS_62"));
    }
    const ZoneVerdict verdict = EvaluateZone(run, info, z);
    cells.push_back(std::to_string(label++));
    cells.push_back(ConditionText(verdict, texts, format));
    cells.push_back(CounterTypeText(verdict.CounterType, texts));
    cells.push_back(AllowedTimeText(verdict.AllowedMinutes, texts, format));
    cells.push_back(ZoneStatusText(verdict, texts, format));
  }
  return cells;
}

}  // namespace kzx
