// The device part of a job against an indicator that answers at once: opening
// the connection and its four commands, and the four commands alone.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "Device.h"
#include "IndicatorSim.h"

namespace {

void ReadAll(kzx::TDevice& device, benchmark::State& state) {
  if (!device.Command07() || !device.ReadInfo() || !device.ReadSettings() || !device.ReadCounters()) {
    state.SkipWithError("a command failed");
  }
}

void WaitForRelease(benchmark::State& state) {
  state.PauseTiming();
  if (!kzx::sim::WaitUntilReleased(std::chrono::seconds(5))) state.SkipWithError("the channel did not close");
  kzx::sim::ClearTraffic();
  state.ResumeTiming();
}

// From creating the connection (thread start, opening the device) to the end
// of the fourth command.
void BM_ConnectAndFourCommands(benchmark::State& state) {
  kzx::sim::LoadScenario("");
  for (auto _ : state) {
    auto device = std::make_unique<kzx::TDevice>(L"DEMO");
    ReadAll(*device, state);
    state.PauseTiming();
    device.reset();
    state.ResumeTiming();
    WaitForRelease(state);
  }
}
BENCHMARK(BM_ConnectAndFourCommands)->Unit(benchmark::kMicrosecond);

// The four commands over a connection whose channel is already idle.
void BM_FourCommands(benchmark::State& state) {
  kzx::sim::LoadScenario("");
  for (auto _ : state) {
    state.PauseTiming();
    auto device = std::make_unique<kzx::TDevice>(L"DEMO");
    device->Command07();  // the channel is open and idle after this
    state.ResumeTiming();
    ReadAll(*device, state);
    state.PauseTiming();
    device.reset();
    state.ResumeTiming();
    WaitForRelease(state);
  }
}
BENCHMARK(BM_FourCommands)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
