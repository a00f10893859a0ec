#pragma once
// How the one job of a program run ended. Codes 1..6 each select one message
// of the text table; 0 shows none.

#include <cstdint>
#include <string>

namespace kzx {

enum class JobOutcome : std::int32_t {
  ReportComposed = 0,
  DeviceError = 1,         // the device answered the first two commands, a later read failed
  CommunicationError = 2,  // the device was found but did not answer the first two commands
  NoDevice = 3,            // no argument and no indicator found
  ReportValid = 4,
  ReportInvalid = 5,
  RunNotStarted = 6,
};

// Text-table key of the outcome's message ("" for ReportComposed).
const char* OutcomeTextId(JobOutcome outcome);

// The outcome's message in the product's active language (UTF-8; "" for 0).
std::string OutcomeMessage(JobOutcome outcome);

}  // namespace kzx
