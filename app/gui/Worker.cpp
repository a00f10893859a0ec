#include "Worker.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "InterfaceThread.h"
#include "JobOutcome.h"
#include "TextTable.h"

namespace kzx {

namespace {

// A handed-over step failed; what() is the whole message for the user.
class TStepFailure final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ReasonOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return {};
  }
}

std::string WithReason(std::string lead, const std::string& reason) {
  if (!reason.empty()) lead += "\n" + reason;
  return lead;
}

}  // namespace

std::string FirstArgument(int argc, const char* const argv[]) {
  return argc > 1 && argv[1] != nullptr ? argv[1] : "";
}

std::string ReportUnreadableMessage(const std::string& path, const std::string& reason) {
  return WithReason(InterfaceTexts().GetTextOrDefault("TWorker.ReportUnreadable") + path, reason);
}

std::string ReportFailedMessage(const std::string& reason) {
  return WithReason(InterfaceTexts().GetTextOrDefault("TWorker.ReportFailed"), reason);
}

TWorker::TWorker(TInterfaceQueue& interfaceQueue, std::string firstArgument, TWorkerSteps steps,
                 std::function<void()> onTerminate)
    : interfaceQueue_(interfaceQueue),
      firstArgument_(std::move(firstArgument)),
      steps_(std::move(steps)),
      thread_(interfaceQueue, [this] { Execute(); }, std::move(onTerminate)) {}

TWorker::~TWorker() = default;

void TWorker::Execute() {
  std::string failure;
  try {
    ExecuteJob(firstArgument_, *this);
    return;
  } catch (const TStepFailure& error) {
    failure = error.what();
  } catch (...) {
    failure = ReportFailedMessage(ReasonOf(std::current_exception()));
  }
  // A step that throws would otherwise end the job without a word: the user
  // learns why, and the program then ends as after any other job.
  try {
    interfaceQueue_.Synchronize([&] { steps_.ShowMessage(failure); });
  } catch (...) {
    // Nothing more can be told; the end handler still closes the program.
  }
}

bool TWorker::ValidateReport(const std::string& path) {
  try {
    interfaceQueue_.Synchronize([&] { reportValid_ = steps_.ValidateReport(path); });
  } catch (...) {
    throw TStepFailure(ReportUnreadableMessage(path, ReasonOf(std::current_exception())));
  }
  return reportValid_;
}

void TWorker::ComposeReport(TDevice& device) {
  try {
    interfaceQueue_.Synchronize([&] { steps_.ComposeReport(device); });
  } catch (...) {
    throw TStepFailure(ReportFailedMessage(ReasonOf(std::current_exception())));
  }
}

void TWorker::ShowOutcome(JobOutcome outcome) {
  if (outcome == JobOutcome::ReportComposed) return;
  interfaceQueue_.Synchronize([&] { steps_.ShowMessage(OutcomeMessage(outcome)); });
}

}  // namespace kzx
