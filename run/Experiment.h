#pragma once
// The run record: what one report needs to know about the indicator's logging
// run. The indicator keeps no series of readings for the host; it delivers
// per-zone counters, so the record carries counters and two reading times.

#include <cstdint>
#include <vector>

#include "DeviceRecords.h"

namespace kzx {

// One reading point. Only Time is filled in; Temperature carries no value.
struct ReadingPoint {
  std::uint32_t Time = 0;  // Unix seconds, UTC
  float Temperature = 0.0f;
};

class TExperiment {
 public:
  // Copies all 56 bytes of `settings`, uninterpreted bytes included. Counters
  // start zeroed; the creator loads them before anything reads them.
  explicit TExperiment(const DeviceSettings& settings);

  // Copies all eight entries of `block`, whatever ZoneCount says.
  void LoadZoneCounters(const ZoneCounters& block);

  // Appends `point` to Readings.
  void AddReading(const ReadingPoint& point);

  // Time of the first / last reading point, 0 while there is none.
  std::uint32_t FirstReadingTime() const;
  std::uint32_t LastReadingTime() const;

  // Configured zones, limited to the eight the records have room for: a larger
  // count from the device never leads a reader past the last entry.
  std::uint8_t ZoneCount() const;

  // Index of the normal zone as configured (may be >= ZoneCount()).
  std::uint8_t NormalZone() const { return Settings.NormalZone(); }

  ZoneCounters Counters;
  std::vector<ReadingPoint> Readings;
  DeviceSettings Settings;
};

}  // namespace kzx
