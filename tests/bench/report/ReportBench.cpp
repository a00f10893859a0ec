// The report job from the three device records to the sealed image in memory:
// faces and logo loaded, sections composed, page drawn, serialised, sealed.
// Goal: 15 ms or less (median).

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "DeviceRecords.h"
#include "ReportJob.h"
#include "TextTable.h"

namespace {

// A run of one day with the factory settings and one zone over its limit.
struct Records {
  kzx::DeviceInfo Info;
  kzx::DeviceSettings Settings = kzx::DefaultDeviceSettings();
  kzx::ZoneCounters Counters;
};

Records ViolatedRun() {
  Records run;
  run.Info.SetSerialNumber({'D', 'E', 'M', 'O'});
  run.Info.SetReferenceTime(1797150600);
  run.Info.SetRunNumber(7);
  run.Info.SetFirstReadingTime(1797152700);
  run.Info.SetLastReadingTime(1797239100);
  run.Info.SetHardwareVersion(2);
  run.Info.SetRunState(kzx::DeviceInfo::ViolatedRunState);
  run.Info.SetViolationTime(1797235500);
  run.Counters.SetZone(3, {1300, 200, 1100, 2});
  run.Counters.SetZone(4, {1260, 160, 1100, 2});
  run.Counters.SetZone(5, {300, 0, 300, 1});
  return run;
}

void RecordsToSealedImage(benchmark::State& state) {
  const Records records = ViolatedRun();
  kzx::ReportJobOptions options;
  options.Format.LocaleName = "C";
  std::size_t size = 0;
  for (auto _ : state) {
    Records run = records;
    const kzx::SealedReport report =
        kzx::BuildSealedReport(run.Info, run.Settings, run.Counters, kzx::InterfaceTexts(), options);
    size = report.Image.size();
    benchmark::DoNotOptimize(report.Image.data());
  }
  state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(RecordsToSealedImage)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
