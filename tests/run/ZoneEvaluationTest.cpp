/*
 * Checks how one zone of a run is judged from its settings and loaded counters. The verdict holds
 * the zone's kind relative to the normal zone, its bound in degrees, its counter type, the allowed
 * minutes and whether it is violated. EvaluateZone raises the run state in DeviceInfo to 3 on a
 * violation and never lowers it, and RunViolated reads that state. The file also covers the
 * normal-zone range, zone indexes out of range, and whole minutes between the first and last
 * reading.
 */
#include "ZoneEvaluation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kzx {
namespace {

// Zeroed counters are loaded, so every zone has counted nothing and none can be violated.
TExperiment DefaultRun() {
  TExperiment run(DefaultDeviceSettings());
  run.LoadZoneCounters(ZoneCounters{});
  return run;
}

struct DefaultZoneCase {
  std::uint8_t Zone;
  ZoneKind Kind;
  double Bound;
  std::uint8_t CounterType;
  std::uint16_t AllowedMinutes;
};

class DefaultZones : public ::testing::TestWithParam<DefaultZoneCase> {};

// The run state starts at 0 and must stay 0, since a zone with zero counts is never violated.
TEST_P(DefaultZones, VerdictOfAnUntouchedZone) {
  const DefaultZoneCase& c = GetParam();
  const TExperiment run = DefaultRun();
  DeviceInfo info;
  const ZoneVerdict v = EvaluateZone(run, info, c.Zone);
  EXPECT_EQ(v.Kind, c.Kind);
  EXPECT_DOUBLE_EQ(v.Bound, c.Bound);
  EXPECT_EQ(v.CounterType, c.CounterType);
  EXPECT_EQ(v.AllowedMinutes, c.AllowedMinutes);
  EXPECT_EQ(v.CountedMinutes, 0);
  EXPECT_FALSE(v.Violated);
  EXPECT_EQ(info.RunState(), 0);
}

// In the defaults, zones 3 to 6 are Above with counter type 0 and zones 0 to 2 are Below with
// counter type 1. Zone 2 allows 0xFFFF minutes and zone 0 allows 0.
INSTANTIATE_TEST_SUITE_P(Table, DefaultZones,
                         ::testing::Values(DefaultZoneCase{6, ZoneKind::Above, 45.0, 0, 60},
                                           DefaultZoneCase{5, ZoneKind::Above, 30.0, 0, 600},
                                           DefaultZoneCase{4, ZoneKind::Above, 20.0, 0, 1200},
                                           DefaultZoneCase{3, ZoneKind::Above, 8.0, 0, 2880},
                                           DefaultZoneCase{2, ZoneKind::Below, 2.0, 1, 0xFFFF},
                                           DefaultZoneCase{1, ZoneKind::Below, -0.5, 1, 60},
                                           DefaultZoneCase{0, ZoneKind::Below, -20.0, 1, 0}));

// Low is the bound of the default normal zone (2.0, zone 2's bound) and High is the next zone's
// bound (8.0, zone 3).
TEST(NormalZoneRange, DefaultsSpanTheNormalZoneAndTheOneAbove) {
  const auto range = NormalZoneRange(DefaultRun());
  ASSERT_TRUE(range.has_value());
  EXPECT_DOUBLE_EQ(range->Low, 2.0);
  EXPECT_DOUBLE_EQ(range->High, 8.0);
}

// Zone 6 is the last of the seven default zones, so there is no next bound inside the count and
// High comes out 0.0, as BoundValue gives past the count.
TEST(NormalZoneRange, LastConfiguredZoneHasUpperEndZero) {
  DeviceSettings s = DefaultDeviceSettings();
  s.SetNormalZone(6);  // +55.0 of the eighth entry lies beyond ZoneCount and is not read
  const auto range = NormalZoneRange(TExperiment(s));
  ASSERT_TRUE(range.has_value());
  EXPECT_DOUBLE_EQ(range->Low, 45.0);
  EXPECT_DOUBLE_EQ(range->High, 0.0);
}

// A normal zone at or beyond ZoneCount gives no range, and every configured zone is then judged
// Below.
TEST(NormalZoneRange, NormalZoneBeyondTheCountGivesNoRangeAndOnlyBelowZones) {
  for (std::uint8_t n : {std::uint8_t{7}, std::uint8_t{8}, std::uint8_t{255}}) {
    SCOPED_TRACE(static_cast<int>(n));
    DeviceSettings s = DefaultDeviceSettings();
    s.SetNormalZone(n);
    const TExperiment run(s);
    EXPECT_FALSE(NormalZoneRange(run).has_value());
    DeviceInfo info;
    for (std::uint8_t z = 0; z < run.ZoneCount(); ++z) EXPECT_EQ(EvaluateZone(run, info, z).Kind, ZoneKind::Below);
  }
}

// A count of 200 is capped at eight, so normal zone 7 is inside the record. Its successor is not,
// giving High 0.0 without reading past the eight entries.
TEST(NormalZoneRange, EightZonesWithTheLastNormalStayInsideTheRecord) {
  DeviceSettings s = DefaultDeviceSettings();
  s.SetZoneCount(200);
  s.SetNormalZone(7);
  const auto range = NormalZoneRange(TExperiment(s));
  ASSERT_TRUE(range.has_value());
  EXPECT_DOUBLE_EQ(range->Low, 55.0);
  EXPECT_DOUBLE_EQ(range->High, 0.0);
}

// Bounds are held in sixteenths of a degree, so -0.5 and -20.0 are exact (-8/16 and -320/16).
// Indexes 7 and 255 are at or past the default count of seven and give 0.0.
TEST(BoundValue, ThresholdInSixteenthsOfADegreeOrZeroBeyondTheCount) {
  const TExperiment run = DefaultRun();
  EXPECT_DOUBLE_EQ(BoundValue(run, 1), -0.5);
  EXPECT_DOUBLE_EQ(BoundValue(run, 0), -20.0);
  EXPECT_DOUBLE_EQ(BoundValue(run, 7), 0.0);
  EXPECT_DOUBLE_EQ(BoundValue(run, 255), 0.0);
}

// Each case places a setting and a counter in zone 3. A counter is {total, current stay, longest
// stay, entries}.
struct ViolationCase {
  const char* Name;
  ZoneSetting Setting;
  ZoneCounter Counter;
  std::uint16_t CountedMinutes;
  bool Violated;
};

class ViolationRules : public ::testing::TestWithParam<ViolationCase> {};

// The run state starts at 1 and must become 3 exactly when the zone is violated.
TEST_P(ViolationRules, JudgesOneZone) {
  const ViolationCase& c = GetParam();
  DeviceSettings s = DefaultDeviceSettings();
  s.SetZone(3, c.Setting);
  TExperiment run(s);
  ZoneCounters block;
  block.SetZone(3, c.Counter);
  run.LoadZoneCounters(block);
  DeviceInfo info;
  info.SetRunState(1);
  const ZoneVerdict v = EvaluateZone(run, info, 3);
  EXPECT_EQ(v.CountedMinutes, c.CountedMinutes);
  EXPECT_EQ(v.Violated, c.Violated);
  EXPECT_EQ(info.RunState(), c.Violated ? 3 : 1);
}

// For example, cumulative counting judges the total, and 500 > 60 is violated, while resettable
// judges the longest stay, and 50 <= 60 is not. Too many entries (3 over a limit of 2) violates
// even with unlimited minutes, and exactly the allowed 60 minutes does not.
INSTANTIATE_TEST_SUITE_P(
    Table, ViolationRules,
    ::testing::Values(
        ViolationCase{"CumulativeJudgesTotalTime", {0x0800, 0, 255, 60}, {500, 7, 50, 4}, 500, true},
        ViolationCase{"ResettableJudgesLongestStay", {0x0800, 1, 255, 60}, {500, 7, 50, 4}, 50, false},
        ViolationCase{"OtherCounterTypeActsAsResettable", {0x0800, 2, 255, 60}, {500, 7, 50, 4}, 50, false},
        ViolationCase{"UnlimitedNeverFailsTheTimeTest", {0x0800, 0, 255, 0xFFFF}, {0xFFFF, 0, 0, 1}, 0xFFFF, false},
        ViolationCase{"MaxEntries255NeverFailsTheEntryTest", {0x0800, 0, 255, 60}, {0, 0, 0, 255}, 0, false},
        ViolationCase{"EntriesBeforeMinutes", {0x0800, 1, 2, 0xFFFF}, {0, 0, 0, 3}, 0, true},
        ViolationCase{"MaxEntriesZeroFailsOnOneEntry", {0x0800, 1, 0, 0}, {0, 0, 0, 1}, 0, true},
        ViolationCase{"AllowedZeroFailsOnOneMinute", {0x0800, 1, 255, 0}, {0, 0, 1, 1}, 1, true},
        ViolationCase{"AllowedTimeItselfIsNoViolation", {0x0800, 0, 2, 60}, {60, 0, 0, 2}, 60, false}),
    [](const auto& param) { return std::string(param.param.Name); });

// With state 3 already set, each untouched zone reports no violation of its own, and the state
// must stay 3. The loop runs from ZoneCount()-1 down to 0.
TEST(EvaluateZone, NeverLowersADeviceReportedViolation) {
  const TExperiment run = DefaultRun();
  DeviceInfo info;
  info.SetRunState(3);
  for (std::uint8_t z = run.ZoneCount(); z-- > 0;) EXPECT_FALSE(EvaluateZone(run, info, z).Violated);
  EXPECT_EQ(info.RunState(), 3);
  EXPECT_TRUE(RunViolated(info));
}

// One entry with zero minutes is enough to violate default zone 0, which moves the run state from
// 0 to violated.
TEST(EvaluateZone, ZoneZeroOfTheDefaultsFailsOnOneEntry) {
  TExperiment run(DefaultDeviceSettings());
  ZoneCounters block;
  block.SetZone(0, {0, 0, 0, 1});
  run.LoadZoneCounters(block);
  DeviceInfo info;
  EXPECT_TRUE(EvaluateZone(run, info, 0).Violated);
  EXPECT_TRUE(RunViolated(info));
}

// Valid indexes lie below the capped count: with 255 capped to 8, index 7 passes and 8 throws;
// with the default seven zones, 7 throws.
TEST(EvaluateZone, IndexBeyondTheZonesIsRejected) {
  DeviceSettings s = DefaultDeviceSettings();
  s.SetZoneCount(255);
  const TExperiment run(s);
  DeviceInfo info;
  EXPECT_NO_THROW(EvaluateZone(run, info, 7));
  EXPECT_THROW(EvaluateZone(run, info, 8), std::out_of_range);
  EXPECT_THROW(EvaluateZone(TExperiment(DefaultDeviceSettings()), info, 7), std::out_of_range);
}

struct ElapsedCase {
  std::uint32_t First;
  std::uint32_t Last;
  std::uint32_t Minutes;
};

class Elapsed : public ::testing::TestWithParam<ElapsedCase> {};

// Minutes are whole and rounded down: 119 s gives 1. The span from 0 to 0xFFFFFFFF gives
// 4294967295 / 60 = 71582788 without overflow. A last reading earlier than the first gives 0
// rather than wrapping.
TEST_P(Elapsed, WholeMinutesBetweenTheReadings) {
  TExperiment run(DefaultDeviceSettings());
  run.AddReading({GetParam().First, 0.0f});
  run.AddReading({GetParam().Last, 0.0f});
  EXPECT_EQ(ElapsedMinutes(run), GetParam().Minutes);
}

INSTANTIATE_TEST_SUITE_P(Table, Elapsed,
                         ::testing::Values(ElapsedCase{1'800'000'000, 1'800'000'000, 0},
                                           ElapsedCase{1'800'000'000, 1'800'000'119, 1},
                                           ElapsedCase{1'800'000'000, 1'800'003'600, 60},
                                           ElapsedCase{0, 0xFFFFFFFF, 71'582'788},
                                           ElapsedCase{1'800'000'060, 1'800'000'000, 0}));

}  // namespace
}  // namespace kzx
