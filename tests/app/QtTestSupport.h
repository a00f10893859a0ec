#pragma once
// Helpers for tests that need the interface thread's message loop.

#include <chrono>
#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace kzx::test {

// Runs the message loop until `done` holds or `limit` has passed; true when
// `done` held.
inline bool RunLoopUntil(const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > limit.count()) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Once a modal window is up, hands it to `handle` (which should close it). A
// guard for tests whose code under test runs a modal loop.
inline void HandleNextModal(std::function<void(QWidget*)> handle) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, handle = std::move(handle)] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      poll->stop();
      poll->deleteLater();
      handle(modal);
    }
  });
  poll->start(10);
}

}  // namespace kzx::test
