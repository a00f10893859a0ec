#pragma once
// Judges every configured zone of a run against the limits configured in the
// same device, and derives the normal range and the run's elapsed time. The
// evaluation keeps no state; its one lasting effect is RunState 3 in the
// host's copy of DeviceInfo.

#include <cstdint>
#include <optional>

#include "DeviceRecords.h"
#include "Experiment.h"

namespace kzx {

enum class ZoneKind { Below, Above };

// The result of judging one zone.
struct ZoneVerdict {
  ZoneKind Kind = ZoneKind::Below;   // Above when the zone lies above the normal zone
  double Bound = 0.0;                // degrees Celsius
  std::uint8_t CounterType = 0;      // 0 cumulative, 1 resettable, other values as the device sent them
  std::uint16_t AllowedMinutes = 0;  // 0xFFFF = unlimited
  std::uint16_t CountedMinutes = 0;  // the counter that CounterType selects
  bool Violated = false;
};

// The normal zone's temperature range in degrees Celsius.
struct NormalRange {
  double Low = 0.0;
  double High = 0.0;
};

// Bound of zone index k in degrees Celsius: the zone's threshold (1/256 degC)
// when k < run.ZoneCount(), otherwise 0.0.
double BoundValue(const TExperiment& run, std::uint8_t k);

// Judges zone z (z < run.ZoneCount(), else std::out_of_range). A violated zone
// sets RunState of `info` to 3; RunState is never lowered.
ZoneVerdict EvaluateZone(const TExperiment& run, DeviceInfo& info, std::uint8_t z);

// (bound of the normal zone, bound of the zone above it); none when the normal
// zone index is not below run.ZoneCount().
std::optional<NormalRange> NormalZoneRange(const TExperiment& run);

// Whole minutes from the first to the last reading; 0 when the last reading
// precedes the first.
std::uint32_t ElapsedMinutes(const TExperiment& run);

// True when the run counts as violated, that is RunState is 3.
bool RunViolated(const DeviceInfo& info);

}  // namespace kzx
