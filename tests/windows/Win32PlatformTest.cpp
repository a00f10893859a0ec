// The Win32 side of the desktop program's platform layer, under Wine without
// a display: the hand-over to the interface thread, the job thread's end
// handler, the program's title and the busy indicator's turning.

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "CircularProgress.h"
#include "InterfaceThread.h"
#include "JobThread.h"
#include "MessageBox.h"

namespace kzx {
namespace {

// Turns the message loop until `done` holds or 10 s have passed.
bool RunLoopUntil(const std::function<bool()>& done) {
  // The deadline is checked before every pass, so a condition that never holds ends in false
  // instead of hanging the test.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    MSG message;
    // The loop drains every waiting message and then waits at most 10 ms for new input. It neither
    // spins nor sleeps past a newly posted message.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

// The test's own thread counts as the interface thread because it runs the message loop.
// Synchronize called from the job thread blocks until that loop runs the step, and an exception
// thrown in the step comes back out of Synchronize in the job thread.
TEST(Win32HandOver, RunsTheStepOnTheInterfaceThreadAndRaisesItsExceptionInTheJobThread) {
  TInterfaceQueue queue;
  const DWORD interfaceThread = GetCurrentThreadId();
  DWORD stepThread = 0;
  std::string caught;
  bool reachedAfterFailure = false;
  std::atomic<bool> jobDone = false;
  // The main thread must keep turning messages while this thread runs, or the Synchronize calls
  // never return.
  std::thread job([&] {
    queue.Synchronize([&] { stepThread = GetCurrentThreadId(); });
    try {
      queue.Synchronize([] { throw std::runtime_error("cannot open: Access is denied."); });
      reachedAfterFailure = true;
    } catch (const std::runtime_error& error) {
      caught = error.what();
    }
    jobDone = true;
  });
  ASSERT_TRUE(RunLoopUntil([&] { return jobDone.load(); }));
  job.join();
  EXPECT_EQ(stepThread, interfaceThread);
  EXPECT_FALSE(reachedAfterFailure);
  EXPECT_EQ(caught, "cannot open: Access is denied.");
}

// Queue does not wait. After the job thread ends, nothing has run until the loop turns, and then
// the actions run in the order they were queued.
TEST(Win32HandOver, QueuedActionsRunInOrderAndOnTheInterfaceThreadItselfAtOnce) {
  TInterfaceQueue queue;
  std::string order;
  std::thread job([&] {
    for (const char c : std::string("abc")) queue.Queue([&order, c] { order += c; });
  });
  job.join();
  EXPECT_TRUE(order.empty());
  ASSERT_TRUE(RunLoopUntil([&] { return order.size() == 3; }));
  EXPECT_EQ(order, "abc");

  bool ran = false;
  // Synchronize called on the interface thread runs the step at once, without a turn of the loop.
  queue.Synchronize([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST(Win32JobThread, EndHandlerRunsOnTheInterfaceThreadAfterTheBody) {
  TInterfaceQueue queue;
  std::atomic<bool> bodyDone = false;
  bool bodyDoneAtEnd = false;
  DWORD endThread = 0;
  {
    // The body runs on the new thread. The end handler is handed to the interface thread and sees
    // the body's result.
    TJobThread thread(queue, [&] { bodyDone = true; }, [&] {
      bodyDoneAtEnd = bodyDone.load();
      endThread = GetCurrentThreadId();
    });
    // The wait happens inside the block, so the thread object is destroyed only after its end
    // handler has run.
    ASSERT_TRUE(RunLoopUntil([&] { return endThread != 0; }));
  }
  EXPECT_TRUE(bodyDoneAtEnd);
  EXPECT_EQ(endThread, GetCurrentThreadId());
}

// The title is the last path component without its final extension. Either slash is accepted, the
// extension's case does not matter, and a name with no extension is kept whole.
TEST(Win32MessageBox, TitleIsTheProgramFileNameWithoutItsExtension) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"C:\\Program Files\\Kelvarion-ZX\\kelvarion-zx.exe", "kelvarion-zx"},
      {"Z:\\tmp\\Отчёты за май\\kelvarion-zx.EXE", "kelvarion-zx"},
      {"C:/tools/kelvarion.zx.exe", "kelvarion.zx"},
      {"kelvarion-zx", "kelvarion-zx"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
}

TEST(Win32CircularProgress, TurnsOneSegmentPerTickWithItsTrailOfColours) {
  // HWND_MESSAGE makes a message-only parent, so the ring can be made and timed without a display.
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 76, 76, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  {
    TCircularProgress ring(parent, RECT{8, 8, 68, 68});
    ring.SetColors({.Active = RGB(159, 159, 255), .Inactive = RGB(192, 192, 192), .Transition = RGB(0, 0, 160),
                    .Progress = RGB(128, 0, 64)});
    // The timer ticks every 100 ms. At head 0, segment 0 has the transition colour. The trail
    // wraps back past 0, so segments 11 and 10 are active, 9 has the progress colour, and the rest
    // are inactive.
    EXPECT_EQ(ring.Interval(), 100);
    EXPECT_EQ(ring.Head(), 0);
    EXPECT_EQ(ring.SegmentColor(0), RGB(0, 0, 160));
    EXPECT_EQ(ring.SegmentColor(11), RGB(159, 159, 255));
    EXPECT_EQ(ring.SegmentColor(10), RGB(159, 159, 255));
    EXPECT_EQ(ring.SegmentColor(9), RGB(128, 0, 64));
    EXPECT_EQ(ring.SegmentColor(1), RGB(192, 192, 192));
    // Its own timer turns it while the message loop runs.
    ASSERT_TRUE(RunLoopUntil([&] { return ring.Head() == 3; }));
    // After three ticks the head is at 3. Old segment 0 is now three behind it and has the
    // progress colour, as segment 9 had at head 0.
    EXPECT_EQ(ring.SegmentColor(3), RGB(0, 0, 160));
    EXPECT_EQ(ring.SegmentColor(0), RGB(128, 0, 64));
  }
  DestroyWindow(parent);
}

}  // namespace
}  // namespace kzx
