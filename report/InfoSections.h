#pragma once
// The two sections below the zone table: general information (time zone,
// reading times, violation time of a violated run, elapsed time) and the
// measurement settings. Each list is its heading followed by label/value
// pairs; every string is Windows-1251 bytes.

#include <string>
#include <vector>

#include "DeviceRecords.h"
#include "Experiment.h"
#include "ReportFormatter.h"
#include "TextTable.h"

namespace kzx {

// 9 strings, or 11 when RunState is 3: the violation pair then stands between
// the first- and the last-reading pairs. Reads RunState, so it belongs after
// the zone table.
std::vector<std::string> GeneralInfoPairs(const TExperiment& run, const DeviceInfo& info, const TextTable& texts,
                                          const ReportFormatter& format);

// 5 strings: heading, start delay ("Not set" for 0, else "%d min."), logging
// interval ("%d min.").
std::vector<std::string> SettingsPairs(const TExperiment& run, const TextTable& texts);

}  // namespace kzx
