#pragma once
// Saving a finished report. The bytes go to a new file in the target's folder
// first and take the target's name only once they are all on disk, so a
// failure never leaves a partly written report in place of an existing file.
// One side per system: ReportFilePosix.cpp, ReportFileWindows.cpp.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace kzx {

// A report that could not be saved; what() names the path and the reason,
// such as "cannot save /x/a.pdf: Permission denied".
class ReportWriteError : public std::runtime_error {
 public:
  ReportWriteError(const std::string& path, int error);
  // The file the report was to be saved as.
  const std::string& Path() const { return path_; }
  // The errno value of the failing call (on Windows, the errno value closest
  // to the system's error code).
  int Error() const { return error_; }

 private:
  std::string path_;
  int error_;
};

// What to do when a file of the target's name exists already.
enum class ExistingFile {
  Replace,  // replace it in one step
  Keep,     // keep it and fail with EEXIST
};

// Writes `bytes` as the file at `path` (UTF-8): into a temporary file beside
// it (permissions as for any new file: 0666 less the umask on POSIX), flushed
// to disk, then renamed to `path` (MoveFileExW with write-through on
// Windows). With ExistingFile::Keep the rename refuses an existing file
// atomically. On any failure the temporary file is removed,
// an existing file at `path` is left as it was, and ReportWriteError is thrown.
void WriteReportFile(const std::string& path, std::span<const std::uint8_t> bytes,
                     ExistingFile existing = ExistingFile::Replace);

}  // namespace kzx
