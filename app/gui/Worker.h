#pragma once
// The job thread of the desktop program: runs the one job of a program run and
// hands the steps that need the interface over to the interface thread.

#include <functional>
#include <string>

#include "JobRunner.h"
#include "JobThread.h"

namespace kzx {

class TDevice;
class TInterfaceQueue;

// What the job's handed-over steps do on the interface thread. Each may throw;
// the worker then tells the user why the job stopped.
struct TWorkerSteps {
  // True when the report at the path carries a matching seal; throws when the
  // file cannot be read.
  std::function<bool(const std::string& path)> ValidateReport;
  // The report job over a device that is ready for it.
  std::function<void(TDevice& device)> ComposeReport;
  // Shows one message to the user and returns when it has been closed.
  std::function<void(const std::string& text)> ShowMessage;
};

class TWorker final : private JobSteps {
 public:
  // Starts the job thread at once. `firstArgument` is the program's first
  // command-line argument ("" when there is none). When the job is over,
  // `onTerminate` runs on the interface thread.
  TWorker(TInterfaceQueue& interfaceQueue, std::string firstArgument, TWorkerSteps steps,
          std::function<void()> onTerminate);
  // Waits for the job thread; the job must have ended or be about to.
  ~TWorker() override;

  TWorker(const TWorker&) = delete;
  TWorker& operator=(const TWorker&) = delete;

 private:
  void Execute();
  bool ValidateReport(const std::string& path) override;
  void ComposeReport(TDevice& device) override;
  void ShowOutcome(JobOutcome outcome) override;

  TInterfaceQueue& interfaceQueue_;
  const std::string firstArgument_;
  const TWorkerSteps steps_;
  bool reportValid_ = false;
  // Declared last: it starts when everything above is in place.
  TJobThread thread_;
};

// The argument the job looks at: the first command-line argument as given, ""
// when there is none. Further arguments are ignored; an empty one counts as none.
std::string FirstArgument(int argc, const char* const argv[]);

// The message shown when a report given to the program cannot be read.
std::string ReportUnreadableMessage(const std::string& path, const std::string& reason);
// The message shown when the report job stops on an error.
std::string ReportFailedMessage(const std::string& reason);

}  // namespace kzx
