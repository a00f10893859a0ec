/*
 * Runs the body on its own thread, posts the end handler to the interface thread's inbox, and
 * joins the thread on destruction.
 */
#include "JobThread.h"

#include <utility>

#include "InterfaceThread.h"

namespace kzx {

TJobThread::TJobThread(TInterfaceQueue& interfaceQueue, std::function<void()> body,
                       std::function<void()> onTerminate)
    : thread_([&interfaceQueue, job = std::move(body), end = std::move(onTerminate)]() mutable {
        job();
        // The handler is posted only after the body has returned.
        interfaceQueue.Queue(std::move(end));
      }) {}

TJobThread::~TJobThread() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace kzx
