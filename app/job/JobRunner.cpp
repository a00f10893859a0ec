#include "JobRunner.h"

#include <memory>

#include "Device.h"

namespace kzx {

JobOutcome ReadIndicator(std::unique_ptr<TDevice>& device) {
  device.reset();
  {
    const std::vector<IndicatorEntry> list = ListIndicators();
    if (list.empty()) return JobOutcome::NoDevice;
    // Only the first indicator of the list is read.
    device = std::make_unique<TDevice>(list.front().SerialNumber);
  }
  // Each command is tried once, and none after the first failure.
  JobOutcome outcome = JobOutcome::ReportComposed;
  if (!device->Command07() || !device->ReadInfo()) {
    outcome = JobOutcome::CommunicationError;
  } else if (!device->ReadSettings() || !device->ReadCounters()) {
    outcome = JobOutcome::DeviceError;
  } else if (device->RunNotStarted()) {
    outcome = JobOutcome::RunNotStarted;
  }
  if (outcome != JobOutcome::ReportComposed) device.reset();
  return outcome;
}

JobOutcome ExecuteJob(const std::string& firstArgument, JobSteps& steps) {
  JobOutcome outcome = JobOutcome::ReportComposed;
  if (!firstArgument.empty()) {
    outcome = steps.ValidateReport(firstArgument) ? JobOutcome::ReportValid : JobOutcome::ReportInvalid;
  } else {
    std::unique_ptr<TDevice> device;
    outcome = ReadIndicator(device);
    if (outcome == JobOutcome::ReportComposed) steps.ComposeReport(*device);
    // The connection is destroyed here, also when the report job throws.
  }
  steps.ShowOutcome(outcome);
  return outcome;
}

}  // namespace kzx
