#include "InterfaceThread.h"

#include <condition_variable>
#include <exception>
#include <utility>

#include <QMetaObject>
#include <QThread>

namespace kzx {

TInterfaceQueue::TInterfaceQueue(QObject* parent) : QObject(parent) {}

void TInterfaceQueue::Queue(std::function<void()> action) {
  {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
  }
  // Invoked by name: the call record is then built and read inside the
  // toolkit alone, and the work itself travels through pending_ under mutex_.
  QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
}

void TInterfaceQueue::Synchronize(const std::function<void()>& step) {
  if (QThread::currentThread() == thread()) {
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
      if (pending_.empty()) return;
      action = std::move(pending_.front());
      pending_.pop_front();
    }
    action();
  }
}

}  // namespace kzx
