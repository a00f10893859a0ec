/*
 * Holds one run's settings, zone counters and reading points; the reading times come from the ends
 * of Readings, in the order AddReading appended them.
 */
#include "Experiment.h"

#include <algorithm>

namespace kzx {

TExperiment::TExperiment(const DeviceSettings& settings) : Settings(settings) {}

void TExperiment::LoadZoneCounters(const ZoneCounters& block) {
  for (std::size_t z = 0; z < ZoneCounters::MaxZones; ++z) Counters.SetZone(z, block.Zone(z));
}

void TExperiment::AddReading(const ReadingPoint& point) { Readings.push_back(point); }

std::uint32_t TExperiment::FirstReadingTime() const { return Readings.empty() ? 0 : Readings.front().Time; }

std::uint32_t TExperiment::LastReadingTime() const { return Readings.empty() ? 0 : Readings.back().Time; }

std::uint8_t TExperiment::ZoneCount() const {
  // A device reporting 12 zones gives 8 here.
  return std::min<std::uint8_t>(Settings.ZoneCount(), static_cast<std::uint8_t>(DeviceSettings::MaxZones));
}

}  // namespace kzx
