#pragma once
// Reading a report file piece by piece, by the path the user gave (UTF-8).
// One implementation per system: ReportInputPosix.cpp, ReportInputWindows.cpp.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kzx {

class ReportInput {
 public:
  // Opens the file at `path` for reading. Throws ReportReadError with
  // "cannot open: REASON", or "is a directory" for a folder.
  explicit ReportInput(const std::string& path);
  ~ReportInput();
  ReportInput(const ReportInput&) = delete;
  ReportInput& operator=(const ReportInput&) = delete;

  // Reads up to buffer.size() bytes into `buffer` and returns how many were
  // read, 0 at the end of the file. Throws ReportReadError with
  // "read error: REASON".
  std::size_t Read(std::span<std::uint8_t> buffer);

 private:
  std::intptr_t handle_;  // a file descriptor, or a Windows file handle
};

}  // namespace kzx
