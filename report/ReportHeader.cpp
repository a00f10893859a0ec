/*
 * Builds the strings of the report head from the text table and the device record: the contact
 * lines, the serial text, the report number, the status box kind and the identity label/value
 * list. SerialText feeds both the serial pair and ReportNumber, so the two always agree.
 */
#include "ReportHeader.h"

#include <cstdio>

#include "ZoneTexts.h"

namespace kzx {

namespace {

// Each such byte becomes one "?", so every serial byte yields exactly one character.
bool PrintsNothing(std::uint8_t b) { return b < 0x20 || b == 0x7F || b == 0x98; }

// "%02u" pads to at least two digits and prints wider values whole: 7 gives "07", 123 gives "123".
std::string TwoDigits(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u", value);
  return text;
}

}  // namespace

std::vector<std::string> HeaderLines(const TextTable& texts) {
  std::vector<std::string> lines;
  for (const char* id : {"IDS_26", "IDS_27", "IDS_28", "IDS_29", "IDS_30"}) lines.push_back(ReportText(texts, id));
  return lines;
}

std::string SerialText(const DeviceInfo& info) {
  std::string text;
  for (const std::uint8_t b : info.SerialNumber()) {
    if (PrintsNothing(b)) {
      text += '?';
    } else if (b >= 'A' && b <= 'Z') {
      text += static_cast<char>(b - 'A' + 'a');
    } else {
      text += static_cast<char>(b);
    }
  }
  return text;
}

std::string ReportNumber(const DeviceInfo& info) { return SerialText(info) + "-" + TwoDigits(info.RunNumber()); }

// Reads RunState as it stands, so the zone evaluation must run first.
std::int32_t StatusKind(const DeviceInfo& info) { return info.RunState() == DeviceInfo::ViolatedRunState ? 1 : 0; }

std::vector<std::string> IdentityPairs(const DeviceInfo& info, const TextTable& texts) {
  return {ReportText(texts, "IDS_32"), TwoDigits(info.HardwareVersion()),
          ReportText(texts, "IDS_33"), SerialText(info),
          ReportText(texts, "IDS_35"), ReportNumber(info),
          ReportText(texts, "IDS_36"), RunStatusText(info, texts)};
}

}  // namespace kzx
