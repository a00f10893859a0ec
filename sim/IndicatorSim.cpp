/*
 * Forwards test control calls to the single simulated indicator and derives command and length
 * lists from its traffic log.
 */
#include "IndicatorSim.h"

#include "SimulatedIndicator.h"

namespace kzx::sim {

// A text scenario is parsed on top of the demo scenario, so its lines change only what they name.
void LoadScenario(std::string_view text) { TheIndicator().Load(ParseScenario(text, DemoScenario())); }

void LoadScenario(const Scenario& scenario) { TheIndicator().Load(scenario); }

Scenario CurrentScenario() { return TheIndicator().Current(); }

std::vector<TrafficEvent> Traffic() { return TheIndicator().Traffic(); }

void ClearTraffic() { TheIndicator().ClearTraffic(); }

std::vector<std::uint8_t> CommandsWritten() {
  std::vector<std::uint8_t> codes;
  for (const TrafficEvent& e : Traffic()) {
    // Report[1] is read as the length byte and Report[2] as the command; the command is recorded
    // only when the length is at least 1.
    if (e.What == TrafficEvent::Kind::Write && e.Report.size() >= 3 && e.Report[1] >= 1) codes.push_back(e.Report[2]);
  }
  return codes;
}

std::vector<std::uint8_t> LengthsWritten() {
  std::vector<std::uint8_t> lengths;
  for (const TrafficEvent& e : Traffic()) {
    if (e.What == TrafficEvent::Kind::Write && e.Report.size() >= 2) lengths.push_back(e.Report[1]);
  }
  return lengths;
}

bool WaitUntilReleased(std::chrono::milliseconds limit) { return TheIndicator().WaitUntilReleased(limit); }

}  // namespace kzx::sim
