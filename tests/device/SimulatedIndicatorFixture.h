#pragma once
// Base for tests that talk to the simulated indicator: each test plugs in a
// fresh indicator and, at its end, waits until every connection it opened has
// closed the device, so that no channel thread spills into the next test.

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

#include "IndicatorSim.h"

namespace kzx::test {

class SimulatedIndicatorFixture : public ::testing::Test {
 protected:
  // Plays the demo scenario changed by `scenario`.
  static void Play(std::string_view scenario) { sim::LoadScenario(scenario); }

  void SetUp() override { Play(""); }
  // Derived fixtures release their connections before this runs.
  void TearDown() override { EXPECT_TRUE(sim::WaitUntilReleased(std::chrono::seconds(5))); }
};

}  // namespace kzx::test
