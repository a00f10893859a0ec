// Cost of building one report page: document with the three embedded faces,
// every section drawn, serialised into memory. Counters give the file size and
// how much of it the embedded face programs take (compressed, as stored).

#include "SampleReport.h"

#include "Resources.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using kzx::test::DrawSampleReport;
using kzx::test::MakeSampleReport;

// The integer value of indirect object `number`, or of a direct "/Length n".
long ObjectInteger(const std::string& pdf, const std::string& number) {
  const auto at = pdf.find("\n" + number + " 0 obj\n");
  if (at == std::string::npos) {
    return 0;
  }
  return std::stol(pdf.substr(at + number.size() + 8, 20));
}

// Stored sizes of the embedded TrueType programs, in order of appearance.
std::vector<long> EmbeddedFaceSizes(const std::vector<std::uint8_t>& image) {
  const std::string pdf(image.begin(), image.end());
  std::vector<long> sizes;
  const std::string key = "/FontFile2 ";
  for (auto at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
    const std::string file = pdf.substr(at + key.size(), pdf.find(' ', at + key.size()) - at - key.size());
    const auto object = pdf.find("\n" + file + " 0 obj\n");
    const auto length = pdf.find("/Length ", object);
    if (object == std::string::npos || length == std::string::npos) {
      continue;
    }
    const std::string value = pdf.substr(length + 8, pdf.find('\n', length) - length - 8);
    sizes.push_back(value.ends_with(" 0 R") ? ObjectInteger(pdf, value.substr(0, value.find(' ')))
                                             : std::stol(value));
  }
  return sizes;
}

void FullReportPage(benchmark::State& state) {
  std::size_t size = 0;
  std::vector<std::uint8_t> image;
  for (auto _ : state) {
    auto report = MakeSampleReport(8);
    DrawSampleReport(*report);
    image = report->SaveToMemory();
    size = image.size();
    benchmark::DoNotOptimize(image.data());
  }
  const std::vector<long> faces = EmbeddedFaceSizes(image);
  long faceTotal = 0;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    state.counters["face" + std::to_string(i) + "_bytes"] = static_cast<double>(faces[i]);
    faceTotal += faces[i];
  }
  state.counters["file_bytes"] = static_cast<double>(size);
  state.counters["faces_bytes"] = static_cast<double>(faceTotal);
  state.counters["without_faces_bytes"] = static_cast<double>(static_cast<long>(size) - faceTotal);
}
BENCHMARK(FullReportPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The part of the above spent loading the three faces (through temporary files).
void LoadThreeFaces(benchmark::State& state) {
  for (auto _ : state) {
    kzx::TpdfReport report(kzx::ResourceBytes(kzx::ResourceId::RegularFont),
                           kzx::ResourceBytes(kzx::ResourceId::BoldFont),
                           kzx::ResourceBytes(kzx::ResourceId::ItalicFont));
    benchmark::DoNotOptimize(report.ItalicFontName);
  }
}
BENCHMARK(LoadThreeFaces)->Unit(benchmark::kMillisecond);

}  // namespace
