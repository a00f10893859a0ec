// The Qt side of the interface thread's inbox: a receiver object that lives on
// the interface thread and drains the inbox from a queued call.

#include <functional>
#include <memory>
#include <utility>

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include "InterfaceThreadWakeUp.h"

namespace kzx {

namespace {

class TQtReceiver final : public QObject {
  Q_OBJECT

 public:
  explicit TQtReceiver(std::function<void()> drain) : drain_(std::move(drain)) {}

 private slots:
  void Drain() { drain_(); }

 private:
  std::function<void()> drain_;
};

class TQtWakeUp final : public TInterfaceWakeUp {
 public:
  explicit TQtWakeUp(TInterfaceQueue& queue) : receiver_([&queue] { Drain(queue); }) {}

  // Invoked by name: the call record is then built and read inside the
  // toolkit alone, and the work itself travels through the inbox's own queue
  // under its lock.
  void Post() override { QMetaObject::invokeMethod(&receiver_, "Drain", Qt::QueuedConnection); }

  bool OnInterfaceThread() const override { return QThread::currentThread() == receiver_.thread(); }

 private:
  TQtReceiver receiver_;
};

}  // namespace

std::unique_ptr<TInterfaceWakeUp> TInterfaceWakeUp::Create(TInterfaceQueue& queue) {
  return std::make_unique<TQtWakeUp>(queue);
}

}  // namespace kzx

#include "InterfaceThread.moc"
