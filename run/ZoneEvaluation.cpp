#include "ZoneEvaluation.h"

#include <stdexcept>

namespace kzx {

double BoundValue(const TExperiment& run, std::uint8_t k) {
  if (k >= run.ZoneCount()) return 0.0;
  return run.Settings.Zone(k).Threshold * (1.0 / 256.0);
}

ZoneVerdict EvaluateZone(const TExperiment& run, DeviceInfo& info, std::uint8_t z) {
  if (z >= run.ZoneCount()) throw std::out_of_range("zone index beyond the configured zones");
  const ZoneSetting setting = run.Settings.Zone(z);
  const ZoneCounter counter = run.Counters.Zone(z);

  ZoneVerdict v;
  v.Kind = z > run.NormalZone() ? ZoneKind::Above : ZoneKind::Below;
  v.Bound = BoundValue(run, z);
  v.CounterType = setting.CounterType;
  v.AllowedMinutes = setting.AllowedMinutes;
  // A cumulative zone is judged by all its time; any other counter restarts at
  // each entry, so only the longest single stay counts.
  v.CountedMinutes = setting.CounterType == 0 ? counter.TotalMinutes : counter.LongestStayMinutes;
  // Entries are tested before minutes; 255 entries and 0xFFFF minutes can
  // therefore never fail.
  v.Violated = counter.Entries > setting.MaxEntries || setting.AllowedMinutes < v.CountedMinutes;

  if (v.Violated) info.SetRunState(DeviceInfo::ViolatedRunState);
  return v;
}

std::optional<NormalRange> NormalZoneRange(const TExperiment& run) {
  const std::uint8_t n = run.NormalZone();
  if (n >= run.ZoneCount()) return std::nullopt;
  // The upper index is formed in 8 bits, like the index itself.
  return NormalRange{BoundValue(run, n), BoundValue(run, static_cast<std::uint8_t>(n + 1))};
}

std::uint32_t ElapsedMinutes(const TExperiment& run) {
  const std::uint32_t first = run.FirstReadingTime();
  const std::uint32_t last = run.LastReadingTime();
  if (last < first) return 0;
  return (last - first) / 60;
}

bool RunViolated(const DeviceInfo& info) { return info.RunState() == DeviceInfo::ViolatedRunState; }

}  // namespace kzx
