/*
 * Drives TDevice against the simulated indicator played by SimulatedIndicatorFixture. Each test
 * loads a scenario, connects through Connect, then checks the device's records against the
 * simulator's recorded traffic. ListIndicators is checked without the fixture.
 */
#include "Device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "SimulatedIndicatorFixture.h"

namespace kzx {
namespace {

using ::testing::ElementsAre;
using Kind = sim::TrafficEvent::Kind;

class DeviceTest : public test::SimulatedIndicatorFixture {
 protected:
  // The connection is dropped before the base TearDown, because that TearDown waits until every
  // connection has closed the device and would time out otherwise.
  void TearDown() override {
    device_.reset();
    SimulatedIndicatorFixture::TearDown();
  }

  TDevice& Connect() {
    device_ = std::make_unique<TDevice>(L"DEMO");
    return *device_;
  }

  std::unique_ptr<TDevice> device_;
};

TEST_F(DeviceTest, FourCommandsReadTheThreeRecordsInOrder) {
  TDevice& device = Connect();
  EXPECT_EQ(device.Settings().Bytes, DefaultDeviceSettings().Bytes);
  EXPECT_EQ(device.Info(), nullptr);
  EXPECT_EQ(device.Counters(), nullptr);

  // Command07 comes first. The three reads then write one command byte each, as the expected
  // traffic below shows: 0x00 for the identity record, 0x1C for the settings and 0x20 for the
  // counters.
  ASSERT_TRUE(device.Command07());
  ASSERT_TRUE(device.ReadInfo());
  ASSERT_TRUE(device.ReadSettings());
  ASSERT_TRUE(device.ReadCounters());

  const sim::Scenario played = sim::CurrentScenario();
  ASSERT_NE(device.Info(), nullptr);
  EXPECT_EQ(device.Info()->Bytes, played.Info.Bytes);
  EXPECT_EQ(device.Settings().Bytes, played.Settings.Bytes);
  ASSERT_NE(device.Counters(), nullptr);
  EXPECT_EQ(device.Counters()->Bytes, played.Counters.Bytes);
  EXPECT_EQ(device.UsbSerialNumber(), L"DEMO");
  EXPECT_THAT(sim::CommandsWritten(), ElementsAre(0x07, 0x00, 0x1C, 0x20));
  EXPECT_THAT(sim::LengthsWritten(), ElementsAre(1, 1, 1, 1));
}

TEST_F(DeviceTest, SecondReadCountersSucceedsWithoutHidTraffic) {
  TDevice& device = Connect();
  ASSERT_TRUE(device.Command07());
  ASSERT_TRUE(device.ReadCounters());
  // With the traffic cleared, the empty check below proves that the second ReadCounters reuses the
  // record it already holds.
  sim::ClearTraffic();
  ASSERT_TRUE(device.ReadCounters());
  EXPECT_TRUE(sim::Traffic().empty());
  EXPECT_EQ(device.Counters()->Bytes, sim::CurrentScenario().Counters.Bytes);
}

TEST_F(DeviceTest, FailedReadInfoLeavesNoIdentityRecord) {
  TDevice& device = Connect();
  ASSERT_TRUE(device.ReadInfo());
  ASSERT_NE(device.Info(), nullptr);
  // The same indicator now goes away in the middle of the next read.
  sim::LoadScenario("fault 0x00 unplug");
  // A failed read drops the record read earlier instead of keeping it. With no identity record,
  // RunNotStarted reports false.
  EXPECT_FALSE(device.ReadInfo());
  EXPECT_EQ(device.Info(), nullptr);
  EXPECT_FALSE(device.RunNotStarted());
}

TEST_F(DeviceTest, FailedReadSettingsKeepsTheDefaults) {
  // Part of an answer that differs from the defaults arrives, then the device goes away.
  Play("settings ZoneCount 3\nfault 0x1C split 40 16\nfault 0x1C unplug 1");
  TDevice& device = Connect();
  // The answer arrives as 40 and 16 bytes before the unplug, yet the settings must keep their
  // defaults rather than take partly received values.
  EXPECT_FALSE(device.ReadSettings());
  EXPECT_EQ(device.Settings().Bytes, DefaultDeviceSettings().Bytes);
}

TEST_F(DeviceTest, FailedReadCountersLeavesNoCountersAndIsTriedAgain) {
  Play("fault 0x20 unplug");
  TDevice& device = Connect();
  EXPECT_FALSE(device.ReadCounters());
  EXPECT_EQ(device.Counters(), nullptr);
  // Once the scenario answers again, the next ReadCounters succeeds, so a failure is not
  // remembered. The expected traffic holds only command 0x20, with no new Command07.
  sim::LoadScenario("");  // the indicator answers again
  EXPECT_TRUE(device.ReadCounters());
  EXPECT_THAT(sim::CommandsWritten(), ElementsAre(0x20));
  ASSERT_NE(device.Counters(), nullptr);
}

TEST_F(DeviceTest, CommandFailsWhenTheDeviceCannotBeOpened) {
  Play("fault open");
  TDevice& device = Connect();
  EXPECT_FALSE(device.Command07());
  EXPECT_TRUE(sim::CommandsWritten().empty());
}

// The 2500 ms delay on the 0x00 answer is longer than the device waits, so ReadInfo fails and
// leaves no record, while Command07 still succeeds.
TEST_F(DeviceTest, AnswerSlowerThanTheLimitFailsTheCommand) {
  Play("fault 0x00 delay 2500");
  TDevice& device = Connect();
  ASSERT_TRUE(device.Command07());
  EXPECT_FALSE(device.ReadInfo());
  EXPECT_EQ(device.Info(), nullptr);
}

TEST_F(DeviceTest, DestroyingTheConnectionClosesTheDevice) {
  Connect().Command07();
  device_.reset();
  ASSERT_TRUE(sim::WaitUntilReleased(std::chrono::seconds(1)));
  EXPECT_EQ(sim::Traffic().back().What, Kind::Exit);
}

TEST(ListIndicatorsTest, ListsEveryIndicatorWithItsSerialText) {
  sim::LoadScenario("devices 2");
  const auto two = ListIndicators();
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].SerialNumber, L"DEMO");
  EXPECT_EQ(two[1].SerialNumber, L"DEMO-2");

  sim::LoadScenario("serial");
  const auto unnamed = ListIndicators();
  ASSERT_EQ(unnamed.size(), 1u);
  EXPECT_EQ(unnamed[0].SerialNumber, L"");

  sim::LoadScenario("devices 0");
  EXPECT_TRUE(ListIndicators().empty());
}

}  // namespace
}  // namespace kzx
