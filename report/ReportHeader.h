#pragma once
// The head of the report: the device maker's contact block and the identity
// block (hardware version, serial, report number, run status). Every string
// is Windows-1251 bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "DeviceRecords.h"
#include "TextTable.h"

namespace kzx {

// The five contact lines, IDS_26 to IDS_30.
std::vector<std::string> HeaderLines(const TextTable& texts);

// The four serial bytes as Windows-1251 characters, ASCII capitals turned
// into small letters. A byte that prints nothing (a control byte, DEL, the
// unassigned 0x98) is shown as "?", so the serial always shows four marks.
std::string SerialText(const DeviceInfo& info);

// The serial text, "-" and the run number with at least two digits: a1b2-07.
std::string ReportNumber(const DeviceInfo& info);

// Kind of the status box: 1 (light red) when RunState is 3, else 0.
std::int32_t StatusKind(const DeviceInfo& info);

// Eight strings: hardware label and "%02d" version, serial label and serial
// text, report-number label and report number, indicator label and run
// status. Reads RunState, so it belongs after the zone table.
std::vector<std::string> IdentityPairs(const DeviceInfo& info, const TextTable& texts);

}  // namespace kzx
