// The report job from the three device records to the sealed image in memory:
// faces and logo loaded, sections composed, page drawn, serialised, sealed.
// Goal: 15 ms or less (median).

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "ReportJob.h"
#include "RunRecords.h"
#include "TextTable.h"

namespace {

void RecordsToSealedImage(benchmark::State& state) {
  // A run of one day with the factory settings and one zone over its limit.
  const kzx::test::RunRecords records = kzx::test::ViolatedRun();
  kzx::ReportJobOptions options;
  options.Format.LocaleName = "C";
  std::size_t size = 0;
  for (auto _ : state) {
    kzx::test::RunRecords run = records;
    const kzx::SealedReport report =
        kzx::BuildSealedReport(run.Info, run.Settings, run.Counters, kzx::InterfaceTexts(), options);
    size = report.Image.size();
    benchmark::DoNotOptimize(report.Image.data());
  }
  state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(RecordsToSealedImage)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
