/*
 * Tests ExecuteJob against a strict mock of JobSteps, with the simulated indicator behind the
 * device code. A non-empty argument goes to ValidateReport and never touches the device. An empty
 * argument reads the indicator and hands the open device to ComposeReport. A device failure goes
 * straight to ShowOutcome. The simulator's traffic log shows whether the device was looked for,
 * and WaitUntilReleased shows that the connection is closed before the outcome is shown. Because
 * the mock is strict, any step call that a test does not expect fails that test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Device.h"
#include "JobRunner.h"
#include "SimulatedIndicatorFixture.h"

namespace kzx {
namespace {

using namespace std::chrono_literals;
using ::testing::_;
using ::testing::InSequence;
using ::testing::Invoke;
using ::testing::Return;
using ::testing::Throw;
using Kind = sim::TrafficEvent::Kind;

class MockSteps : public JobSteps {
 public:
  MOCK_METHOD(bool, ValidateReport, (const std::string& path), (override));
  MOCK_METHOD(void, ComposeReport, (TDevice & device), (override));
  MOCK_METHOD(void, ShowOutcome, (JobOutcome outcome), (override));
};

// True once any logged traffic event is an enumeration, that is, once the job has looked for
// devices.
bool Enumerated() {
  for (const auto& e : sim::Traffic()) {
    if (e.What == Kind::Enumerate) return true;
  }
  return false;
}

class ExecuteJobTest : public test::SimulatedIndicatorFixture {
 protected:
  ::testing::StrictMock<MockSteps> steps_;
};

TEST_F(ExecuteJobTest, ArgumentIsValidatedAndNoDeviceIsLookedFor) {
  for (const bool valid : {true, false}) {
    SCOPED_TRACE(valid);
    // Clears the log on each pass, so that the empty-traffic check below sees only this pass's
    // run.
    sim::ClearTraffic();
    const JobOutcome expected = valid ? JobOutcome::ReportValid : JobOutcome::ReportInvalid;
    {
      // Validation has to come before the outcome is shown, and the outcome must be the one that
      // matches the verdict.
      InSequence order;
      EXPECT_CALL(steps_, ValidateReport("report.pdf")).WillOnce(Return(valid));
      EXPECT_CALL(steps_, ShowOutcome(expected));
    }
    EXPECT_EQ(ExecuteJob("report.pdf", steps_), expected);
    EXPECT_TRUE(sim::Traffic().empty());
  }
}

TEST_F(ExecuteJobTest, EmptyArgumentCountsAsNoneAndTheReportJobGetsTheReadDevice) {
  {
    InSequence order;
    EXPECT_CALL(steps_, ComposeReport(_)).WillOnce(Invoke([](TDevice& device) {
      ASSERT_NE(device.Info(), nullptr);
      ASSERT_NE(device.Counters(), nullptr);
      EXPECT_EQ(device.Info()->Bytes, sim::CurrentScenario().Info.Bytes);
    }));
    // The connection is gone before the outcome is shown.
    EXPECT_CALL(steps_, ShowOutcome(JobOutcome::ReportComposed)).WillOnce(Invoke([](JobOutcome) {
      // Waits inside ShowOutcome rather than after ExecuteJob, so the check proves that the device
      // was released before the outcome appeared.
      EXPECT_TRUE(sim::WaitUntilReleased(1s));
    }));
  }
  EXPECT_EQ(ExecuteJob("", steps_), JobOutcome::ReportComposed);
  EXPECT_TRUE(Enumerated());
}

TEST_F(ExecuteJobTest, DeviceOutcomesAreShownWithoutAReportJob) {
  const struct {
    const char* Scenario;
    JobOutcome Outcome;
  } cases[] = {
      {"devices 0", JobOutcome::NoDevice},
      {"fault 0x07 writefail", JobOutcome::CommunicationError},
      {"fault 0x20 unplug", JobOutcome::DeviceError},
      {"info FirstReadingTime 0", JobOutcome::RunNotStarted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Scenario);
    // Each case plays its own scenario, and no ComposeReport call is expected, so the strict mock
    // fails if a report job starts.
    Play(c.Scenario);
    EXPECT_CALL(steps_, ShowOutcome(c.Outcome)).WillOnce(Invoke([](JobOutcome) {
      EXPECT_TRUE(sim::WaitUntilReleased(1s));
    }));
    // The expectations are verified and cleared after each case, so one case's ShowOutcome cannot
    // satisfy the next one.
    EXPECT_EQ(ExecuteJob("", steps_), c.Outcome);
    ::testing::Mock::VerifyAndClearExpectations(&steps_);
  }
}

TEST_F(ExecuteJobTest, ExceptionFromTheReportJobEndsTheJobAfterReleasingTheDevice) {
  // The exception passes out of ExecuteJob. No ShowOutcome is expected, and the wait afterwards
  // shows that the device is still released on this path.
  EXPECT_CALL(steps_, ComposeReport(_)).WillOnce(Throw(std::runtime_error("cannot write")));
  EXPECT_THROW(ExecuteJob("", steps_), std::runtime_error);
  EXPECT_TRUE(sim::WaitUntilReleased(1s));
}

TEST_F(ExecuteJobTest, ExceptionFromValidationEndsTheJobWithoutAMessage) {
  // A throwing validation also leaves ExecuteJob without any ShowOutcome call, and no device is
  // involved.
  EXPECT_CALL(steps_, ValidateReport("missing.pdf")).WillOnce(Throw(std::runtime_error("cannot open")));
  EXPECT_THROW(ExecuteJob("missing.pdf", steps_), std::runtime_error);
}

}  // namespace
}  // namespace kzx
