// The report job from the three device records to the sealed image in memory:
// faces and logo loaded, sections composed, page drawn, serialised, sealed.
// Run with the faces cut down to the report's characters, as reports are
// written, and with the whole faces for comparison. Goals, subset faces: a
// file of 30 KB or less; a median of 0.6 times the whole faces' or less.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "ReportJob.h"
#include "RunRecords.h"
#include "TextTable.h"

namespace {

void RecordsToSealedImage(benchmark::State& state, kzx::FaceForm faces) {
  // A run of one day with the factory settings and one zone over its limit.
  const kzx::test::RunRecords records = kzx::test::ViolatedRun();
  kzx::ReportJobOptions options;
  options.Format.LocaleName = "C";
  options.Faces = faces;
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
BENCHMARK_CAPTURE(RecordsToSealedImage, SubsetFaces, kzx::FaceForm::Subset)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(RecordsToSealedImage, WholeFaces, kzx::FaceForm::Whole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
