#pragma once
// What each system's side of the interface thread's inbox provides. Included
// only by the inbox's own sources.

#include <memory>

#include "InterfaceThread.h"

namespace kzx {

// A receiver on the interface thread that the message loop calls when it has
// been woken: InterfaceThread.cpp (Qt) and win32/InterfaceThread.cpp.
class TInterfaceWakeUp {
 public:
  // Made on the interface thread, and destroyed there. Once woken, the message
  // loop calls `queue`.Drain() on that thread.
  static std::unique_ptr<TInterfaceWakeUp> Create(TInterfaceQueue& queue);
  virtual ~TInterfaceWakeUp() = default;

  // Asks the message loop to drain the inbox soon; safe from any thread.
  virtual void Post() = 0;
  // True on the thread that made the inbox.
  virtual bool OnInterfaceThread() const = 0;

 protected:
  static void Drain(TInterfaceQueue& queue) { queue.Drain(); }
};

}  // namespace kzx
