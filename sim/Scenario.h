#pragma once
// What the simulated indicator plays: its listing, its three records and the
// faults it shows per command. Scenarios are written as text (see README.md)
// and applied line by line on top of a starting scenario.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DeviceRecords.h"
#include "SimApi.h"

namespace kzx::sim {

// Command codes the simulated indicator answers, with their answer lengths.
inline constexpr std::uint8_t CommandStart = 0x07;          // no answer
inline constexpr std::uint8_t CommandReadInfo = 0x00;       // DeviceInfo
inline constexpr std::uint8_t CommandReadSettings = 0x1C;   // DeviceSettings
inline constexpr std::uint8_t CommandReadCounters = 0x20;   // ZoneCounters

// Length of the answer to `code`; 0 for a command without an answer or an
// unknown one.
KZX_SIM_API std::size_t AnswerLength(std::uint8_t code);

// How the indicator misbehaves on one command. Faults combine.
struct CommandFault {
  bool WriteFails = false;                  // the report carrying the command is refused
  bool NoAnswer = false;                    // the command is taken but never answered
  std::chrono::milliseconds Delay{0};       // the answer is held back this long
  std::vector<std::uint8_t> Split;          // payload bytes per answer report; empty: 62 a report
  std::optional<std::uint8_t> LengthByte;   // length byte written into the answer's last report
  std::optional<std::size_t> UnplugAfter;   // the device goes away after this many answer reports
  bool operator==(const CommandFault&) const = default;
};

struct Scenario {
  std::optional<std::wstring> Serial;  // none: listed without a serial text
  unsigned DeviceCount = 1;            // indicators listed; 0 means none
  bool OpenFails = false;              // listed, but opening it fails
  DeviceInfo Info;
  DeviceSettings Settings;
  ZoneCounters Counters;
  std::map<std::uint8_t, CommandFault> Faults;
};

// Applies the lines of `text` to `base`. Throws std::invalid_argument naming
// the line on anything it does not understand.
KZX_SIM_API Scenario ParseScenario(std::string_view text, Scenario base);

// The built-in scenario played when no scenario file is named.
KZX_SIM_API Scenario DemoScenario();

}  // namespace kzx::sim
