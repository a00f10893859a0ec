/*
 * Parameterised tests of ReadIndicator against scripted simulator faults. Each case gives the
 * expected outcome and the exact bytes of the commands written, in order, which shows at which
 * command a failure stops the read. On success the device that is handed back holds records
 * byte-equal to the played scenario's. The listing tests check that only one of several listed
 * indicators is opened, and how an indicator without serial text is opened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Device.h"
#include "JobRunner.h"
#include "SimulatedIndicatorFixture.h"

namespace kzx {
namespace {

using Kind = sim::TrafficEvent::Kind;

// One scenario run: its name for the test title, the simulator script, the outcome ReadIndicator
// must return and the commands it must have written.
struct DeviceJobCase {
  const char* Name;
  const char* Scenario;
  JobOutcome Outcome;
  // Empty when no command was written, as when no device is listed or the listed one cannot be
  // opened.
  std::vector<std::uint8_t> Commands;  // every command sent, in order
};

// Makes gtest print only the case name in failure messages, instead of dumping the struct's bytes.
void PrintTo(const DeviceJobCase& c, std::ostream* os) { *os << c.Name; }

class ReadIndicatorTest : public test::SimulatedIndicatorFixture,
                          public ::testing::WithParamInterface<DeviceJobCase> {};

TEST_P(ReadIndicatorTest, OutcomeAndCommandsSent) {
  Play(GetParam().Scenario);
  std::unique_ptr<TDevice> device;
  const JobOutcome outcome = ReadIndicator(device);
  EXPECT_EQ(outcome, GetParam().Outcome);
  EXPECT_EQ(sim::CommandsWritten(), GetParam().Commands);
  // The connection is kept only for the report job.
  EXPECT_EQ(device != nullptr, outcome == JobOutcome::ReportComposed);
  // Records are compared by raw bytes with the scenario the simulator actually played, so the test
  // does not depend on how those records are parsed.
  if (device) {
    const sim::Scenario played = sim::CurrentScenario();
    ASSERT_NE(device->Info(), nullptr);
    EXPECT_EQ(device->Info()->Bytes, played.Info.Bytes);
    EXPECT_EQ(device->Settings().Bytes, played.Settings.Bytes);
    ASSERT_NE(device->Counters(), nullptr);
    EXPECT_EQ(device->Counters()->Bytes, played.Counters.Bytes);
  }
}

// The four commands of a complete read, in the order they are sent.
const std::vector<std::uint8_t> All = {0x07, 0x00, 0x1C, 0x20};

// Failures during 0x07 or 0x00 end as CommunicationError and failures during 0x1C or 0x20 as
// DeviceError, while split or lengthened answers still read completely. First reading equal to the
// reference time counts as started; one second earlier, or zero, does not. UnsignedComparison:
// 0x7FFFFFFF is below 0x80000000 only when the values are unsigned, because as signed 32-bit
// numbers 0x80000000 would be negative. The case names become the test names.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, ReadIndicatorTest,
    ::testing::Values(
        DeviceJobCase{"Demo", "", JobOutcome::ReportComposed, All},
        DeviceJobCase{"AwkwardButCompleteAnswers", "fault 0x00 split 40 18\nfault 0x1C length 60\nfault 0x20 split 1 55",
                      JobOutcome::ReportComposed, All},
        DeviceJobCase{"NoDeviceListed", "devices 0", JobOutcome::NoDevice, {}},
        DeviceJobCase{"ListedButCannotBeOpened", "fault open", JobOutcome::CommunicationError, {}},
        DeviceJobCase{"Write07Fails", "fault 0x07 writefail", JobOutcome::CommunicationError, {0x07}},
        DeviceJobCase{"UnpluggedDuring07", "fault 0x07 unplug", JobOutcome::CommunicationError, {0x07, 0x00}},
        DeviceJobCase{"NoAnswerTo00", "fault 0x00 noanswer", JobOutcome::CommunicationError, {0x07, 0x00}},
        DeviceJobCase{"SlowAnswerTo00", "fault 0x00 delay 2500", JobOutcome::CommunicationError, {0x07, 0x00}},
        DeviceJobCase{"UnpluggedDuring00", "fault 0x00 split 40 18\nfault 0x00 unplug 1", JobOutcome::CommunicationError,
                      {0x07, 0x00}},
        DeviceJobCase{"NoAnswerTo1C", "fault 0x1C noanswer", JobOutcome::DeviceError, {0x07, 0x00, 0x1C}},
        DeviceJobCase{"Write1CFails", "fault 0x1C writefail", JobOutcome::DeviceError, {0x07, 0x00, 0x1C}},
        DeviceJobCase{"SlowAnswerTo20", "fault 0x20 delay 2500", JobOutcome::DeviceError, All},
        DeviceJobCase{"UnpluggedDuring20", "fault 0x20 unplug", JobOutcome::DeviceError, All},
        DeviceJobCase{"FirstReadingAtReferenceTime",
                      "info ReferenceTime 1797152700\ninfo FirstReadingTime 1797152700", JobOutcome::ReportComposed, All},
        DeviceJobCase{"FirstReadingOneSecondBeforeReferenceTime",
                      "info ReferenceTime 1797152700\ninfo FirstReadingTime 1797152699", JobOutcome::RunNotStarted, All},
        DeviceJobCase{"NoFirstReading", "info ReferenceTime 1797152700\ninfo FirstReadingTime 0",
                      JobOutcome::RunNotStarted, All},
        DeviceJobCase{"UnsignedComparison", "info ReferenceTime 0x80000000\ninfo FirstReadingTime 0x7FFFFFFF",
                      JobOutcome::RunNotStarted, All}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// Collects the open events from the simulator's traffic, in the order they were logged.
std::vector<sim::TrafficEvent> Opens() {
  std::vector<sim::TrafficEvent> opens;
  for (const auto& e : sim::Traffic()) {
    if (e.What == Kind::Open) opens.push_back(e);
  }
  return opens;
}

class ReadIndicatorListingTest : public test::SimulatedIndicatorFixture {};

TEST_F(ReadIndicatorListingTest, OnlyTheFirstOfTwoIndicatorsIsUsed) {
  Play("devices 2");
  std::unique_ptr<TDevice> device;
  ASSERT_EQ(ReadIndicator(device), JobOutcome::ReportComposed);
  EXPECT_EQ(device->UsbSerialNumber(), L"DEMO");
  // Dropping the device releases the connection, so the traffic is complete before its open events
  // are counted.
  device.reset();
  ASSERT_TRUE(sim::WaitUntilReleased(std::chrono::seconds(1)));
  const auto opens = Opens();
  // Two indicators are listed, but only one open happens, and it is for the DEMO serial.
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0].Serial, L"DEMO");
}

TEST_F(ReadIndicatorListingTest, IndicatorWithoutSerialTextIsOpenedAsTheFirstOne) {
  // A scenario line with no serial text gives an empty USB serial string, yet the open event
  // carries no serial value at all rather than an empty one.
  Play("serial");
  std::unique_ptr<TDevice> device;
  ASSERT_EQ(ReadIndicator(device), JobOutcome::ReportComposed);
  EXPECT_EQ(device->UsbSerialNumber(), L"");
  device.reset();
  ASSERT_TRUE(sim::WaitUntilReleased(std::chrono::seconds(1)));
  const auto opens = Opens();
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_FALSE(opens[0].Serial.has_value());
}

}  // namespace
}  // namespace kzx
