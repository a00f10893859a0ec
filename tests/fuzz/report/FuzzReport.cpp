// Any bytes as the three device records, the report job to the sealed image.
// The image must never be empty and must always carry a matching seal: the
// records reach the document information only as the title, which must never
// push the seal's entry out of reach.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>

#include "DeviceRecords.h"
#include "TakeRecord.h"
#include "ReportJob.h"
#include "ReportValidator.h"
#include "TextTable.h"

namespace {

const kzx::ReportJobOptions& Options() {
  static const kzx::ReportJobOptions options = [] {
    kzx::ReportJobOptions o;
    o.Format.LocaleName = "C";
    o.Format.Now = [] { return std::time_t{1797239100}; };
    o.Clock = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1800000000)); };
    return o;
  }();
  return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto info = kzx::fuzz::TakeRecord<kzx::DeviceInfo>(data, size);
  const auto settings = kzx::fuzz::TakeRecord<kzx::DeviceSettings>(data, size);
  const auto counters = kzx::fuzz::TakeRecord<kzx::ZoneCounters>(data, size);
  const std::uint8_t runState = info.RunState();

  const kzx::SealedReport report = kzx::BuildSealedReport(info, settings, counters, kzx::InterfaceTexts(), Options());
  if (report.Image.empty() || !kzx::ValidateReportImage(report.Image)) __builtin_trap();
  if (info.RunState() != runState && info.RunState() != kzx::DeviceInfo::ViolatedRunState) __builtin_trap();
  if (report.FileName.empty()) __builtin_trap();
  return 0;
}
