/*
 * These tests cover TInterfaceQueue and TJobThread. Synchronize called from another thread runs
 * the step on the application thread, waits until it ends and raises its exception again in the
 * caller. Called on the application thread, it runs the step at once. Steps from other threads
 * only run while the test spins the event loop with RunLoopUntil, and queued actions keep their
 * order. The end handler of a TJobThread runs on the application thread after the body has run on
 * its own thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <QApplication>
#include <QThread>

#include "InterfaceThread.h"
#include "JobThread.h"
#include "QtTestSupport.h"

namespace kzx {
namespace {

using test::RunLoopUntil;

// A distinct exception type lets the tests check that the type, and not only the message, survives
// the hand-over.
class ReasonedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

TEST(HandOver, RunsTheStepOnTheInterfaceThreadAndWaitsForIt) {
  TInterfaceQueue queue;
  QThread* stepThread = nullptr;
  bool stepFinished = false;
  bool finishedWhenReturned = false;
  std::atomic<bool> jobDone = false;
  std::thread job([&] {
    queue.Synchronize([&] {
      stepThread = QThread::currentThread();
      // The sleep makes it visible if Synchronize returned before the step had finished.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      stepFinished = true;
    });
    finishedWhenReturned = stepFinished;
    jobDone = true;
  });
  // The job thread stays blocked inside Synchronize until RunLoopUntil processes the step on this
  // thread.
  ASSERT_TRUE(RunLoopUntil([&] { return jobDone.load(); }));
  job.join();
  EXPECT_EQ(stepThread, QApplication::instance()->thread());
  EXPECT_TRUE(finishedWhenReturned);
}

TEST(HandOver, RaisesTheStepsExceptionAgainInTheWaitingThread) {
  TInterfaceQueue queue;
  std::string caught;
  bool reachedAfterStep = false;
  std::atomic<bool> jobDone = false;
  std::thread job([&] {
    try {
      queue.Synchronize([] { throw ReasonedError("cannot open: No such file or directory"); });
      reachedAfterStep = true;
    } catch (const ReasonedError& error) {
      caught = error.what();
    }
    jobDone = true;
  });
  ASSERT_TRUE(RunLoopUntil([&] { return jobDone.load(); }));
  job.join();
  // reachedAfterStep stays false, showing that the exception leaves Synchronize itself rather than
  // being swallowed.
  EXPECT_FALSE(reachedAfterStep);
  EXPECT_EQ(caught, "cannot open: No such file or directory");
}

TEST(HandOver, StepsWaitForTheMessageLoop) {
  TInterfaceQueue queue;
  std::atomic<bool> stepRan = false;
  std::atomic<bool> jobDone = false;
  std::thread job([&] {
    queue.Synchronize([&] { stepRan = true; });
    jobDone = true;
  });
  // For 100 ms no event loop runs, so the step must still be waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(stepRan.load());
  ASSERT_TRUE(RunLoopUntil([&] { return jobDone.load(); }));
  job.join();
  EXPECT_TRUE(stepRan.load());
}

TEST(HandOver, OnTheInterfaceThreadTheStepRunsAtOnce) {
  TInterfaceQueue queue;
  bool ran = false;
  // On the application thread the step runs without any event loop at all.
  queue.Synchronize([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_THROW(queue.Synchronize([] { throw ReasonedError("x"); }), ReasonedError);
}

TEST(HandOver, QueuedActionsRunInOrder) {
  TInterfaceQueue queue;
  std::string order;
  std::thread job([&] {
    // `c` is captured by value, because the loop variable is gone by the time the actions run.
    for (const char c : std::string("abc")) queue.Queue([&order, c] { order += c; });
  });
  // Joining before the loop runs shows that Queue does not wait for its action.
  job.join();
  ASSERT_TRUE(RunLoopUntil([&] { return order.size() == 3; }));
  EXPECT_EQ(order, "abc");
}

TEST(JobThread, EndHandlerRunsOnTheInterfaceThreadAfterTheBody) {
  TInterfaceQueue queue;
  std::atomic<bool> bodyDone = false;
  bool bodyDoneAtEnd = false;
  QThread* endThread = nullptr;
  std::thread::id bodyThread;
  {
    TJobThread thread(
        queue,
        [&] {
          bodyThread = std::this_thread::get_id();
          bodyDone = true;
        },
        [&] {
          bodyDoneAtEnd = bodyDone.load();
          endThread = QThread::currentThread();
        });
    // The wait happens inside the block, so the TJobThread is destroyed only after the end handler
    // has run.
    ASSERT_TRUE(RunLoopUntil([&] { return endThread != nullptr; }));
  }
  EXPECT_TRUE(bodyDoneAtEnd);
  EXPECT_EQ(endThread, QApplication::instance()->thread());
  EXPECT_NE(bodyThread, std::this_thread::get_id());
}

}  // namespace
}  // namespace kzx
