/*
 * Implements the event as a mutex-guarded flag; waiters sleep on a condition variable and recheck
 * the flag on every wakeup.
 */
#include "ManualResetEvent.h"

namespace kzx {

void ManualResetEvent::Set() {
  {
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  // Notifying after unlocking lets woken waiters take the mutex at once.
  changed_.notify_all();
}

void ManualResetEvent::Reset() {
  std::lock_guard lock(mutex_);
  set_ = false;
}

void ManualResetEvent::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return set_; });
}

bool ManualResetEvent::WaitFor(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [this] { return set_; });
}

}  // namespace kzx
