/*
 * Queue appends work under the lock and wakes the interface thread, which then runs Drain.
 * Synchronize wraps a step in a queued action and blocks on a condition variable until the step
 * has run, carrying any exception back to the caller.
 */
#include "InterfaceThread.h"

#include <condition_variable>
#include <exception>
#include <utility>

#include "InterfaceThreadWakeUp.h"

namespace kzx {

TInterfaceQueue::TInterfaceQueue() : wakeUp_(TInterfaceWakeUp::Create(*this)) {}

TInterfaceQueue::~TInterfaceQueue() = default;

void TInterfaceQueue::Queue(std::function<void()> action) {
  {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
  }
  wakeUp_->Post();
}

void TInterfaceQueue::Synchronize(const std::function<void()>& step) {
  // If the interface thread waited here, nothing could drain the inbox and the wait would never
  // end.
  if (wakeUp_->OnInterfaceThread()) {
    step();
    return;
  }
  std::mutex doneMutex;
  std::condition_variable doneSignal;
  bool done = false;
  std::exception_ptr error;
  Queue([&] {
    try {
      step();
    } catch (...) {
      // The locals captured by reference stay alive because this thread waits for `done` before
      // returning.
      error = std::current_exception();
    }
    const std::lock_guard lock(doneMutex);
    done = true;
    doneSignal.notify_one();
  });
  std::unique_lock lock(doneMutex);
  doneSignal.wait(lock, [&] { return done; });
  if (error) std::rethrow_exception(error);
}

void TInterfaceQueue::Drain() {
  for (;;) {
    std::function<void()> action;
    {
      const std::lock_guard lock(mutex_);
      // The lock is held only while one action is taken out. Each action runs unlocked, so it may
      // queue more work, and this same loop runs that too.
      if (pending_.empty()) return;
      action = std::move(pending_.front());
      pending_.pop_front();
    }
    action();
  }
}

}  // namespace kzx
