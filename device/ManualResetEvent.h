#pragma once
// A signal that stays set until it is reset, with timed waits. The report
// channel and its callers order every exchange with two of these; setting and
// waiting also order the memory accesses made around them.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace kzx {

class ManualResetEvent {
 public:
  ManualResetEvent() = default;
  ManualResetEvent(const ManualResetEvent&) = delete;
  ManualResetEvent& operator=(const ManualResetEvent&) = delete;

  // Sets the signal and wakes every waiter; it stays set until Reset.
  void Set();
  // Clears the signal.
  void Reset();
  // Blocks until the signal is set.
  void Wait();
  // Blocks until the signal is set or `limit` has passed; true when it is set.
  bool WaitFor(std::chrono::milliseconds limit);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_ = false;
};

}  // namespace kzx
