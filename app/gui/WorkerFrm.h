#pragma once
// The progress window: the program's main and only visible window, a white
// disc with the turning busy indicator in the middle of the desktop.

#include <memory>
#include <string>

#include <QColor>
#include <QWidget>

#include "InterfaceThread.h"
#include "Worker.h"

class QLabel;

namespace kzx {

class TCircularProgress;

class TWorkerFrm final : public QWidget {
 public:
  // Cream, the window's colour key: pixels of exactly this colour are not shown.
  static constexpr QColor ColorKey{255, 251, 240};
  static constexpr int ClientSize = 76;

  // Builds the window. The job thread with `steps` starts as soon as the message
  // loop runs; when the job is over the window closes and the loop ends.
  TWorkerFrm(std::string firstArgument, TWorkerSteps steps);
  // Waits for the job thread if it was started.
  ~TWorkerFrm() override;

  QLabel* Image1;
  TCircularProgress* CommProgressBar;

 private:
  void StartWorker();
  void WorkerTerminated();

  TInterfaceQueue interfaceQueue_;
  std::string firstArgument_;
  TWorkerSteps steps_;
  std::unique_ptr<TWorker> worker_;
};

}  // namespace kzx
