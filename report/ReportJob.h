#pragma once
// The report job without its dialogs: from the three device records to the
// sealed file image of the one-page report, held in memory.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DeviceRecords.h"
#include "FaceLoader.h"
#include "ReportFormatter.h"
#include "Resources.h"
#include "TextTable.h"

namespace kzx {

// What the job depends on besides the records and the texts; tests replace it.
struct ReportJobOptions {
  // Locale of the numbers and dates, and the moment that names the time zone.
  ReportFormat Format;
  // Source of the document's creation date (UTC). Empty: the system clock.
  std::function<std::chrono::system_clock::time_point()> Clock;
  // The logo's pixels. Empty: the built-in logo.
  std::optional<RgbImage> Logo;
  // How the faces are embedded: cut down to the report encoding's characters,
  // or whole, to compare the two.
  FaceForm Faces = FaceForm::Subset;
};

// A finished report: the sealed file image and the names it goes by.
struct SealedReport {
  std::vector<std::uint8_t> Image;  // the bytes of the file, sealed
  std::string ReportNumber;         // UTF-8; the document's title
  std::string FileName;             // UTF-8, safe as a file name, without extension
};

// The report job could not compose the report; what() says why.
class ReportJobError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The producer entry of every report: the program's name and version.
std::string ReportProducer();

// Composes, draws, serialises and seals the report of one run. The zone
// evaluation may set RunState of `info` to 3; nothing else in `info` changes.
// Numbers are formatted in the locale of options.Format; the page is drawn
// independently of any locale. Throws ReportJobError when the document's faces
// cannot be loaded.
SealedReport BuildSealedReport(DeviceInfo& info, const DeviceSettings& settings, const ZoneCounters& counters,
                               const TextTable& texts, const ReportJobOptions& options = {});

}  // namespace kzx
