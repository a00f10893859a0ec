/*
 * Maps each job outcome to its text-table key and looks up that message; ReportComposed has no
 * key.
 */
#include "JobOutcome.h"

#include "TextTable.h"

namespace kzx {

const char* OutcomeTextId(JobOutcome outcome) {
  switch (outcome) {
    case JobOutcome::DeviceError: return "IDS_0";
    case JobOutcome::CommunicationError: return "IDS_1";
    case JobOutcome::NoDevice: return "IDS_2";
    case JobOutcome::ReportValid: return "IDS_3";
    case JobOutcome::ReportInvalid: return "IDS_4";
    case JobOutcome::RunNotStarted: return "IDS_9";
    case JobOutcome::ReportComposed: break;
  }
  return "";
}

std::string OutcomeMessage(JobOutcome outcome) {
  const char* id = OutcomeTextId(outcome);
  // An empty key skips the lookup and gives an empty message.
  return *id ? InterfaceTexts().GetTextOrDefault(id) : std::string();
}

}  // namespace kzx
