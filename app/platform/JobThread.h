#pragma once
// A job thread that ends on the interface thread: once its body has returned,
// an end handler is posted to the interface thread's inbox.

#include <functional>
#include <thread>

namespace kzx {

class TInterfaceQueue;

class TJobThread {
 public:
  // Starts `body` on a new thread at once. When the body returns, `onTerminate`
  // is posted to `interfaceQueue`. The body must catch its own exceptions; one
  // that escapes ends the process. Neither may throw.
  TJobThread(TInterfaceQueue& interfaceQueue, std::function<void()> body, std::function<void()> onTerminate);
  // Waits for the body to return; the end handler may still be pending then.
  ~TJobThread();

  TJobThread(const TJobThread&) = delete;
  TJobThread& operator=(const TJobThread&) = delete;

 private:
  std::thread thread_;
};

}  // namespace kzx
