#pragma once
// Control of the simulated indicator for tests that link libindicator-sim
// directly. The library also exports the hidapi functions the device link
// calls, so the code under test talks to this simulated device as to a real
// one. Without any call here it plays the scenario file named by the
// environment variable INDICATOR_SIM_SCENARIO, or the built-in demo.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scenario.h"
#include "SimApi.h"

namespace kzx::sim {

// One hidapi call as the simulated indicator saw it.
struct TrafficEvent {
  enum class Kind { Init, Exit, Enumerate, Open, SetNonblocking, Write, Read, Close };
  Kind What = Kind::Init;
  // The call's return value; for Open 1 when a handle was given, 0 when not;
  // for Enumerate the number of indicators listed.
  int Result = 0;
  std::vector<std::uint8_t> Report;    // Write: the bytes given; Read: the bytes returned
  int TimeoutMs = 0;                   // Read: the time-out asked for
  int Nonblocking = 0;                 // SetNonblocking: the mode asked for
  std::optional<std::wstring> Serial;  // Open: the serial text asked for, none for a null one
};

// Plugs in a fresh indicator playing the demo scenario changed by the lines of
// `text` (same format as a scenario file), and clears the traffic log.
// Throws std::invalid_argument on a bad line.
KZX_SIM_API void LoadScenario(std::string_view text);
// The same with a scenario built by the caller.
KZX_SIM_API void LoadScenario(const Scenario& scenario);
// The scenario being played.
KZX_SIM_API Scenario CurrentScenario();

// Every hidapi call since the last load or ClearTraffic, in order.
KZX_SIM_API std::vector<TrafficEvent> Traffic();
KZX_SIM_API void ClearTraffic();
// The command code (first payload byte) of every report handed to hid_write
// with a non-empty payload, whether the write succeeded or not.
KZX_SIM_API std::vector<std::uint8_t> CommandsWritten();
// The length bytes of the reports handed to hid_write.
KZX_SIM_API std::vector<std::uint8_t> LengthsWritten();

// Waits until every open handle is closed and every hid_init has been matched
// by hid_exit, or `limit` has passed; true when released.
KZX_SIM_API bool WaitUntilReleased(std::chrono::milliseconds limit);

}  // namespace kzx::sim
