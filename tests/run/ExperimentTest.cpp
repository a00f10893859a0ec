/*
 * Checks the run record TExperiment. The first and last reading times come from the two ends of
 * the readings, and both are 0 when there are none. Settings are held as a byte copy, and all
 * eight 7-byte zone counter entries are loaded. The zone count is capped at eight while the stored
 * setting keeps its raw value.
 */
#include "Experiment.h"

#include <gtest/gtest.h>

namespace kzx {
namespace {

TEST(Experiment, EmptyReadingsGiveZeroTimes) {
  const TExperiment run(DefaultDeviceSettings());
  EXPECT_EQ(run.FirstReadingTime(), 0u);
  EXPECT_EQ(run.LastReadingTime(), 0u);
}

TEST(Experiment, FirstAndLastReadingTimesComeFromTheEnds) {
  TExperiment run(DefaultDeviceSettings());
  // Two readings with the same time are both stored; nothing is deduplicated.
  run.AddReading({1000, 0.0f});
  run.AddReading({1000, 0.0f});
  ASSERT_EQ(run.Readings.size(), 2u);
  run.AddReading({5000, 0.0f});
  EXPECT_EQ(run.FirstReadingTime(), 1000u);
  EXPECT_EQ(run.LastReadingTime(), 5000u);
}

TEST(Experiment, SettingsAreCopiedByteForByte) {
  DeviceSettings s = DefaultDeviceSettings();
  s.Bytes[0] = 0x1C;
  s.Bytes[52] = 0xAA;
  s.Bytes[53] = 0xBB;
  s.Bytes[54] = 0xCC;
  const DeviceSettings sent = s;
  const TExperiment run(s);
  s.Bytes[1] = 0;  // the record holds a copy, not a view
  EXPECT_EQ(run.Settings.Bytes, sent.Bytes);
}

// Only one zone is configured, yet all eight counter entries must still be copied.
TEST(Experiment, LoadZoneCountersCopiesAllEightEntries) {
  DeviceSettings s = DefaultDeviceSettings();
  s.SetZoneCount(1);
  TExperiment run(s);
  ZoneCounters block;
  for (std::size_t z = 0; z < ZoneCounters::MaxZones; ++z) {
    // Each entry is little-endian: 0x0078 = 120 total minutes, 0x001E = 30 current stay, 0x002D =
    // 45 longest stay, then one byte of entries.
    const std::uint8_t wire[7] = {0x78, 0x00, 0x1E, 0x00, 0x2D, 0x00, static_cast<std::uint8_t>(3 + z)};
    for (std::size_t i = 0; i < 7; ++i) block.Bytes[7 * z + i] = wire[i];
  }
  run.LoadZoneCounters(block);
  for (std::size_t z = 0; z < ZoneCounters::MaxZones; ++z) {
    SCOPED_TRACE(z);
    const ZoneCounter c = run.Counters.Zone(z);
    EXPECT_EQ(c.TotalMinutes, 120);
    EXPECT_EQ(c.CurrentStayMinutes, 30);
    EXPECT_EQ(c.LongestStayMinutes, 45);
    EXPECT_EQ(c.Entries, 3 + z);
  }
}

class ZoneCountLimit : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ZoneCountLimit, NeverExceedsTheEightEntries) {
  DeviceSettings s = DefaultDeviceSettings();
  s.SetZoneCount(static_cast<std::uint8_t>(GetParam().first));
  const TExperiment run(s);
  EXPECT_EQ(run.ZoneCount(), GetParam().second);
  EXPECT_EQ(run.Settings.ZoneCount(), GetParam().first);  // the copy itself stays as sent
}

// The raw count is clamped: 9 and 255 become 8, 7 and 8 pass through, and 0 gives no zones.
INSTANTIATE_TEST_SUITE_P(Counts, ZoneCountLimit,
                         ::testing::Values(std::pair{0, 0}, std::pair{7, 7}, std::pair{8, 8}, std::pair{9, 8},
                                           std::pair{255, 8}));

}  // namespace
}  // namespace kzx
