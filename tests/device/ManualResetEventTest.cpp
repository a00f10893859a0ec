/*
 * Checks that ManualResetEvent stays signalled after Set until Reset, and that one Set releases
 * every waiting thread.
 */
#include "ManualResetEvent.h"

#include <gtest/gtest.h>

#include <thread>

namespace kzx {
namespace {

using namespace std::chrono_literals;

TEST(ManualResetEventTest, StaysSetUntilReset) {
  ManualResetEvent event;
  EXPECT_FALSE(event.WaitFor(0ms));
  event.Set();
  EXPECT_TRUE(event.WaitFor(0ms));
  EXPECT_TRUE(event.WaitFor(0ms));
  event.Wait();
  event.Reset();
  EXPECT_FALSE(event.WaitFor(20ms));
}

TEST(ManualResetEventTest, SetFromAnotherThreadWakesEveryWaiter) {
  ManualResetEvent event;
  bool first = false, second = false;
  // Each thread may begin waiting before or after Set, and both must still get true because the
  // event stays set.
  std::thread a([&] { first = event.WaitFor(10s); });
  std::thread b([&] { second = event.WaitFor(10s); });
  event.Set();
  a.join();
  b.join();
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
}

}  // namespace
}  // namespace kzx
