#pragma once
// A face's bytes in a private temporary file, for a PDF library that loads
// faces by file name only. One side per system: TemporaryFaceFilePosix.cpp,
// TemporaryFaceFileWindows.cpp.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace kzx {

class TemporaryFaceFile {
 public:
  TemporaryFaceFile() = default;
  // Removes the file if it is still there.
  ~TemporaryFaceFile();
  TemporaryFaceFile(const TemporaryFaceFile&) = delete;
  TemporaryFaceFile& operator=(const TemporaryFaceFile&) = delete;

  // Writes `bytes` to a new file of an unpredictable name in the user's
  // temporary folder, readable by this user only. False (and no file) when it
  // cannot be written, or when its path cannot be given to the C library's
  // fopen (on Windows: no form of it in the ANSI code page).
  bool Create(std::span<const std::uint8_t> bytes);

  // The file's path as fopen takes it: the file system's bytes on POSIX, the
  // ANSI code page on Windows (the short 8.3 form when the long one has
  // characters outside it). Empty when there is no file.
  const std::string& OpenPath() const { return openPath_; }

  // Removes the file's name now if the system allows it while the file is
  // open elsewhere (always on POSIX; on Windows only once nothing has it
  // open). True when no file is left.
  bool Remove();

 private:
  std::filesystem::path file_;
  std::string openPath_;
};

}  // namespace kzx
