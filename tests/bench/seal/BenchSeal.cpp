// Throughput of the seal. The 100 MB report is generated once into a scratch
// directory and removed at exit; set BENCH_SEAL_KEEP=1 to keep it (its path is
// printed) so that other tools can be timed on the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Crc32.h"
#include "ReportSeal.h"
#include "ReportValidator.h"
#include "SealSeed.h"

namespace {

// The image is built at exactly this size, and the largest CRC argument covers all of it.
constexpr std::size_t kReportSize = 100'000'000;

// A sealed report-like image: a short PDF head whose information dictionary
// holds the seal, then pseudo-random binary bytes.
class LargeReport {
 public:
  LargeReport() {
    // The information dictionary holds SealPlaceholder(). placeholderAt is where "/Keywords"
    // starts, and the restore in BM_SealReportImage writes the placeholder from there, which only
    // lands in place if the placeholder begins with that key.
    const std::string head = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                             "3 0 obj\n<< /Title (a1b2-07) " + kzx::SealPlaceholder() + " >>\nendobj\n";
    placeholderAt = head.find("/Keywords");
    image.assign(head.begin(), head.end());
    // resize pads with zeros. The loop then fills 8-byte words from the head's end, leaving up to
    // 7 trailing zero bytes when the rest is not a multiple of eight.
    image.resize(kReportSize);
    // A fixed seed makes the bytes, and so any kept file, the same on every run.
    std::mt19937_64 random(42);
    for (std::size_t i = head.size(); i + 8 <= image.size(); i += 8) {
      const std::uint64_t word = random();
      // Each 64-bit word is stored low byte first.
      for (std::size_t b = 0; b < 8; ++b) image[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    // Sealed before writing, so the file on disk carries the same seal as the image.
    kzx::SealReportImage(image.data(), image.size());

    std::random_device device;
    // A random suffix keeps separate runs from sharing a directory.
    dir = std::filesystem::temp_directory_path() / ("kzx-bench-seal-" + std::to_string(device()));
    std::filesystem::create_directories(dir);
    path = (dir / "report.pdf").string();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    // Any value keeps the report, even an empty one, since only presence is tested.
    keep = std::getenv("BENCH_SEAL_KEEP") != nullptr;
    if (keep) std::fprintf(stderr, "bench_seal: report kept at %s\n", path.c_str());
  }
  ~LargeReport() {
    if (keep) return;
    std::error_code ignored;
    // Errors are swallowed so that destruction at program exit does not throw.
    std::filesystem::remove_all(dir, ignored);
  }
  LargeReport(const LargeReport&) = delete;
  LargeReport& operator=(const LargeReport&) = delete;

  std::vector<std::uint8_t> image;
  std::size_t placeholderAt = 0;
  std::filesystem::path dir;
  std::string path;
  bool keep = false;
};

LargeReport& Report() {
  // A function-local static builds the 100 MB image once, on first use by whichever benchmark runs
  // first, and removes it at exit.
  static LargeReport report;
  return report;
}

void BM_CalcCrc32(benchmark::State& state) {
  const auto& image = Report().image;
  const auto count = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(kzx::CalcCrc32(image.data(), count));
  // Throughput uses the argument rather than the image size, so 4 KiB, 1 MiB and the full image
  // compare per byte.
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CalcCrc32)->Arg(4096)->Arg(1 << 20)->Arg(kReportSize)->Unit(benchmark::kMillisecond);

void BM_SealReportImage(benchmark::State& state) {
  auto& report = Report();
  const std::string placeholder = kzx::SealPlaceholder();
  for (auto _ : state) {
    // Put the placeholder back: sealing a sealed image would do nothing.
    std::copy(placeholder.begin(), placeholder.end(),
              report.image.begin() + static_cast<std::ptrdiff_t>(report.placeholderAt));
    // Each iteration reseals the whole image, so its time covers a full pass over all 100 MB.
    kzx::SealReportImage(report.image.data(), report.image.size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(report.image.size()));
}
BENCHMARK(BM_SealReportImage)->Unit(benchmark::kMillisecond);

void BM_ValidateReportImage(benchmark::State& state) {
  const auto& image = Report().image;
  for (auto _ : state) {
    // A failed validation skips with an error rather than reporting the timing of a wrong result.
    if (!kzx::ValidateReportImage(image)) state.SkipWithError("report not valid");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(image.size()));
}
BENCHMARK(BM_ValidateReportImage)->Unit(benchmark::kMillisecond);

void BM_ValidateReportFile(benchmark::State& state) {
  const auto& report = Report();
  for (auto _ : state) {
    // Unlike the in-memory check, each iteration includes reading the 100 MB file from disk.
    if (!kzx::ValidateReportFile(report.path)) state.SkipWithError("report not valid");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(report.image.size()));
}
BENCHMARK(BM_ValidateReportFile)->Unit(benchmark::kMillisecond);

}  // namespace
