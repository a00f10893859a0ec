/*
 * Writes a face's bytes to a file made by mkstemp under the temporary folder and keeps its path
 * for fopen. Create first drops any earlier file, and Remove or the destructor unlinks it.
 */
#include "TemporaryFaceFile.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace kzx {

namespace {

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than asked, so the span moves past what was written: a 10-byte
    // face written as 6 then 4 ends after two calls.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// Falls back to /tmp when the system gives no temporary folder; mkstemp replaces the six X's in
// place.
std::string TemporaryTemplate() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) {
    folder = "/tmp";
  }
  return (folder / "kzx-face-XXXXXX").string();
}

}  // namespace

TemporaryFaceFile::~TemporaryFaceFile() { Remove(); }

// mkstemp gives mode 0600 and an unpredictable name.
bool TemporaryFaceFile::Create(std::span<const std::uint8_t> bytes) {
  Remove();
  std::string path = TemporaryTemplate();
  const int fd = ::mkstemp(path.data());
  if (fd < 0) {
    return false;
  }
  const bool written = WriteAll(fd, bytes);
  const bool closed = ::close(fd) == 0;
  // A failed write or close can leave a partial file, so its name is unlinked and no path is kept.
  if (!written || !closed) {
    ::unlink(path.c_str());
    return false;
  }
  file_ = path;
  openPath_ = path;
  return true;
}

bool TemporaryFaceFile::Remove() {
  if (openPath_.empty()) return true;
  ::unlink(openPath_.c_str());
  file_.clear();
  openPath_.clear();
  return true;
}

}  // namespace kzx
