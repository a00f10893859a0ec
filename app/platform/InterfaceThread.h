#pragma once
// Hand-over of work from other threads to the interface thread, the thread
// that owns the windows and runs the message loop.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace kzx {

class TInterfaceWakeUp;

// The interface thread's inbox. Create it on the interface thread; work handed
// to it runs there, in the order it arrived, whenever the message loop turns
// (a modal loop such as a message box or a file dialog turns it too). The
// inbox keeps its own lock so that every hand-over is ordered by it and not
// only by the system's message queue.
class TInterfaceQueue final {
 public:
  TInterfaceQueue();
  // Work still pending is dropped.
  ~TInterfaceQueue();

  TInterfaceQueue(const TInterfaceQueue&) = delete;
  TInterfaceQueue& operator=(const TInterfaceQueue&) = delete;

  // Runs `step` on the interface thread and waits until it has finished. An
  // exception thrown by the step is raised again here, in the caller's thread.
  // Called on the interface thread itself, it runs the step at once. The
  // message loop must be running (or start later) for the call to return.
  void Synchronize(const std::function<void()>& step);

  // Posts `action` to run on the interface thread and returns at once. The
  // action must not throw: nothing is there to catch it.
  void Queue(std::function<void()> action);

 private:
  // The system's side wakes the message loop and drains the inbox from it.
  friend class TInterfaceWakeUp;

  void Drain();

  std::mutex mutex_;
  std::deque<std::function<void()>> pending_;
  std::unique_ptr<TInterfaceWakeUp> wakeUp_;
};

}  // namespace kzx
