#pragma once
// Validation of a sealed report: recomputes the seal and compares it with the
// one the report carries. A missing seal key, a seal cut short by the end of
// the file and a mismatching seal all make a report invalid; nothing else of
// the file is checked (it need not be a PDF).

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace kzx {

// A report file that could not be read; what() is the reason in words, such as
// "cannot open: No such file or directory".
class ReportReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True when the first "/Zidoriro" before the image's first zero byte starts 28
// bytes that equal, case-sensitively, the seal computed over the image with
// the placeholder in their place. An empty image is invalid.
bool ValidateReportImage(std::span<const std::uint8_t> image);

// ValidateReportImage over the file at `path`, read piece by piece so that
// even a very large file needs little memory. Throws ReportReadError when the
// file cannot be opened or read, or is a directory.
bool ValidateReportFile(const std::string& path);

// The same, reading `chunkSize` bytes at a time (at least 1).
bool ValidateReportFile(const std::string& path, std::size_t chunkSize);

}  // namespace kzx
