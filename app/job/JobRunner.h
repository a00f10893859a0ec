#pragma once
// The decision tree of the one job a program run does, free of any toolkit so
// that the desktop program, the command-line tool and the tests share it.

#include <memory>
#include <string>

#include "JobOutcome.h"

namespace kzx {

class TDevice;

// Steps that the job hands over to its caller: in the desktop program they run
// on the interface thread while the job thread waits. An exception thrown by a
// step ends the job at that point and leaves ExecuteJob to the caller.
class JobSteps {
 public:
  virtual ~JobSteps() = default;
  // Checks the report at `path`; true when its seal matches. Throws when the
  // file cannot be read.
  virtual bool ValidateReport(const std::string& path) = 0;
  // Runs the report job over a device whose four commands succeeded and whose
  // run has started.
  virtual void ComposeReport(TDevice& device) = 0;
  // Tells the user how the job ended (nothing for ReportComposed).
  virtual void ShowOutcome(JobOutcome outcome) = 0;
};

// Runs the whole job. `firstArgument` is the program's first command-line
// argument, empty when there is none. With a path it validates that report;
// otherwise it reads the first listed indicator and composes its report.
// Returns the outcome after ShowOutcome has run.
JobOutcome ExecuteJob(const std::string& firstArgument, JobSteps& steps);

// The device part alone: lists, connects, runs the four commands and the
// not-started test. On ReportComposed `device` holds the connection, ready for
// the report job; otherwise it is released.
JobOutcome ReadIndicator(std::unique_ptr<TDevice>& device);

}  // namespace kzx
