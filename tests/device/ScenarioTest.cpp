/*
 * Checks ParseScenario, which turns scenario text into a Scenario's record bytes, device listing
 * and per-command faults, with one directive per line and # starting a comment. Its second
 * argument is the scenario the lines change, and these tests start from an empty Scenario.
 * DemoScenario is checked too.
 */
#include "Scenario.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "DeviceRecords.h"

namespace kzx::sim {
namespace {

TEST(ScenarioTest, NamedFieldsLandAtTheirOffsets) {
  const Scenario s = ParseScenario(
      "info SerialNumber AB12   # a comment\n"
      "info ReferenceTime 2026-12-14T09:05:00Z\n"
      "info FirstReadingTime 1797238800\n"
      "info RunNumber 0x0102\n"
      "settings Zone 1 Threshold=-0.5 AllowedMinutes=unlimited\n"
      "settings Zone 7 Threshold=0xEC00 CounterType=1 MaxEntries=3\n"
      "counters Zone 7 TotalMinutes=513 Entries=9\n",
      Scenario{});
  // The serial text lands in info bytes 4 to 7. The run number is stored low byte first, so 0x0102
  // gives 0x02 then 0x01.
  EXPECT_EQ(s.Info.Bytes[4], 'A');
  EXPECT_EQ(s.Info.Bytes[7], '2');
  EXPECT_EQ(s.Info.ReferenceTime(), 1797239100u);
  EXPECT_EQ(s.Info.FirstReadingTime(), 1797238800u);
  EXPECT_EQ(s.Info.Bytes[12], 0x02);
  EXPECT_EQ(s.Info.Bytes[13], 0x01);
  // A decimal threshold is scaled, so -0.5 becomes -128. A hex threshold is read as a signed
  // 16-bit value, so 0xEC00 gives -5120.
  EXPECT_EQ(s.Settings.Zone(1), (ZoneSetting{-128, 0, 0, ZoneSetting::Unlimited}));
  EXPECT_EQ(s.Settings.Zone(7), (ZoneSetting{-5120, 1, 3, 0}));
  EXPECT_EQ(s.Counters.Bytes[49], 0x01);  // 513 at offset 7 * 7, low byte first
  EXPECT_EQ(s.Counters.Bytes[50], 0x02);
  // Entries sits six bytes into zone 7's seven-byte counter record, at 49 + 6.
  EXPECT_EQ(s.Counters.Bytes[55], 9);
}

TEST(ScenarioTest, HexRecordsAndListingAndFaults) {
  std::string hex = "counters hex";
  // 56 hex bytes alternating F0 and 0a fill the whole counters record, and both letter cases
  // parse. Fault 0x1c is likewise stored under 0x1C.
  for (int i = 0; i < 56; ++i) hex += i % 2 ? " 0a" : " F0";
  const Scenario s = ParseScenario(hex + "\nserial\ndevices 2\nfault open\n"
                                         "fault 0x00 split 40 18\nfault 0x00 length 60\nfault 0x00 delay 2500\n"
                                         "fault 0x1c unplug 1\nfault 0x20 writefail\nfault 0x07 noanswer\n",
                                   Scenario{});
  EXPECT_EQ(s.Counters.Bytes[0], 0xF0);
  EXPECT_EQ(s.Counters.Bytes[55], 0x0A);
  EXPECT_FALSE(s.Serial.has_value());
  EXPECT_EQ(s.DeviceCount, 2u);
  EXPECT_TRUE(s.OpenFails);
  const CommandFault& info = s.Faults.at(0x00);
  EXPECT_EQ(info.Split, (std::vector<std::uint8_t>{40, 18}));
  EXPECT_EQ(info.LengthByte, 60);
  EXPECT_EQ(info.Delay, std::chrono::milliseconds(2500));
  EXPECT_EQ(s.Faults.at(0x1C).UnplugAfter, 1u);
  EXPECT_TRUE(s.Faults.at(0x20).WriteFails);
  EXPECT_TRUE(s.Faults.at(0x07).NoAnswer);
}

TEST(ScenarioTest, BadLinesAreRejectedWithTheirLineNumber) {
  const char* bad[] = {
      "bogus 1",
      "devices 9",
      "info SerialNumber TOOLONG",
      "info ReferenceTime 2026-02-30T00:00:00Z",
      "info RunNumber 65536",
      "settings hex 00 07",
      "settings Zone 8 Threshold=1",
      "settings Zone 0 Threshold=200",
      "counters Zone 0 Minutes=1",
      "fault 0x55 noanswer",
      "fault 0x00 split 40 19",
      "fault 0x00 split 63",
      "fault 0x00 sometimes",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    try {
      ParseScenario(std::string("# first line\n") + line + "\n", Scenario{});
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()).rfind("line 2: ", 0), 0u) << e.what();
    }
  }
}

TEST(ScenarioTest, DemoIsAStartedDayLongRunWithTheDefaultSettingsAndAViolatedZone) {
  const Scenario demo = DemoScenario();
  EXPECT_EQ(demo.Serial, L"DEMO");
  EXPECT_EQ(demo.DeviceCount, 1u);
  EXPECT_TRUE(demo.Faults.empty());
  EXPECT_EQ(demo.Settings.Bytes, DefaultDeviceSettings().Bytes);
  EXPECT_TRUE(demo.Info.RunStarted());
  // The demo's readings span exactly one day, 24 × 3600 seconds. Zone 4's total exceeds its
  // allowed minutes, and the run state is the violated one.
  EXPECT_EQ(demo.Info.LastReadingTime() - demo.Info.FirstReadingTime(), 24u * 3600u);
  const ZoneSetting zone4 = demo.Settings.Zone(4);
  EXPECT_EQ(zone4.CounterType, 0);  // cumulative
  EXPECT_GT(demo.Counters.Zone(4).TotalMinutes, zone4.AllowedMinutes);
  EXPECT_EQ(demo.Info.RunState(), DeviceInfo::ViolatedRunState);
}

}  // namespace
}  // namespace kzx::sim
