#pragma once
// All text of one report, composed in the order that keeps the run verdict
// consistent: the zone table (whose evaluation may mark the run violated)
// before every section that reads RunState.

#include <cstdint>
#include <string>
#include <vector>

#include "DeviceRecords.h"
#include "ReportFormatter.h"
#include "TextTable.h"

namespace kzx {

// The section lists of one report. Every string of the lists and ReportNumber
// are Windows-1251 bytes; FileName is UTF-8.
struct ReportSections {
  std::vector<std::string> HeaderLines;       // 5 contact lines
  std::vector<std::string> ZoneTableHeader;   // 6 header texts
  std::vector<std::string> ZoneTableCells;    // 5 cells per body row
  std::vector<std::string> IdentityPairs;     // 3 pairs, indicator label, run status
  std::int32_t StatusKind = 0;                // 1 light red (violated), 0 light green
  std::vector<std::string> GeneralInfoPairs;  // heading + 4 or 5 pairs
  std::vector<std::string> SettingsPairs;     // heading + 2 pairs
  std::string ReportNumber;                   // printed report number and document title
  std::string FileName;                       // safe preset name for the save dialog, no extension
};

// Builds the run record from the three device records (settings copy, counters,
// first and last reading time of `info`) and composes every section. The zone
// evaluation may set RunState of `info` to 3; nothing else in `info` changes.
ReportSections ComposeSections(DeviceInfo& info, const DeviceSettings& settings, const ZoneCounters& counters,
                               const TextTable& texts, const ReportFormat& format = {});

}  // namespace kzx
