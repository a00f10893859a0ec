#pragma once
// Device records of typical runs and the checks of a report file with the
// independent PDF tools, shared by the report job tests.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "DeviceRecords.h"
#include "PdfTools.h"

namespace kzx::test {

// The records of one run as the device gives them.
struct RunRecords {
  DeviceInfo Info;
  DeviceSettings Settings = DefaultDeviceSettings();
  ZoneCounters Counters;
};

// A run of one day (2026-12-13 09:05 to 2026-12-14 09:05 UTC) with the
// factory settings; zone 4 (above +20 degC, 1200 minutes allowed) has counted
// 1260 minutes and the device reports the run violated.
inline RunRecords ViolatedRun() {
  RunRecords run;
  run.Info.SetSerialNumber({'A', 'B', '1', 'D'});
  run.Info.SetReferenceTime(1797150600);
  run.Info.SetRunNumber(7);
  run.Info.SetFirstReadingTime(1797152700);
  run.Info.SetLastReadingTime(1797239100);
  run.Info.SetHardwareVersion(2);
  run.Info.SetRunState(DeviceInfo::ViolatedRunState);
  run.Info.SetViolationTime(1797235500);
  run.Counters.SetZone(3, {1300, 200, 1100, 2});
  run.Counters.SetZone(4, {1260, 160, 1100, 2});
  run.Counters.SetZone(5, {300, 0, 300, 1});
  return run;
}

// The same run with every zone within its limits and the device content.
inline RunRecords CleanRun() {
  RunRecords run = ViolatedRun();
  run.Info.SetRunState(1);
  run.Info.SetViolationTime(0);
  run.Counters.SetZone(4, {600, 0, 600, 1});
  return run;
}

// Colours of the status box's fill (device RGB).
inline constexpr std::array<double, 3> LightGreen = {191.0 / 255, 1.0, 191.0 / 255};
inline constexpr std::array<double, 3> LightRed = {1.0, 191.0 / 255, 191.0 / 255};

// The fill colours the page sets with "rg", in order.
inline std::vector<std::array<double, 3>> FillColours(const std::vector<Operation>& operations) {
  std::vector<std::array<double, 3>> colours;
  for (const Operation& op : operations) {
    if (op.Operator == "rg" && op.Operands.size() == 3) {
      colours.push_back({op.Operands[0], op.Operands[1], op.Operands[2]});
    }
  }
  return colours;
}

inline bool HasColour(const std::vector<std::array<double, 3>>& colours, const std::array<double, 3>& wanted) {
  for (const auto& c : colours) {
    if (std::abs(c[0] - wanted[0]) < 0.002 && std::abs(c[1] - wanted[1]) < 0.002 &&
        std::abs(c[2] - wanted[2]) < 0.002) {
      return true;
    }
  }
  return false;
}

// The value of one "Key: value" line of pdfinfo's output, "" when missing.
inline std::string InfoField(const std::string& pdfinfo, const std::string& key) {
  const std::string lead = key + ":";
  for (std::size_t at = 0; at < pdfinfo.size();) {
    const std::size_t end = std::min(pdfinfo.find('\n', at), pdfinfo.size());
    const std::string line = pdfinfo.substr(at, end - at);
    if (line.rfind(lead, 0) == 0) {
      const std::size_t value = line.find_first_not_of(' ', lead.size());
      return value == std::string::npos ? "" : line.substr(value);
    }
    at = end + 1;
  }
  return {};
}

}  // namespace kzx::test
