#include "ReportValidator.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SealLayout.h"
#include "SealScanner.h"

namespace kzx {

namespace {

constexpr std::size_t kDefaultChunkSize = 1 << 20;

std::string ErrnoText(int error) {
  return std::system_category().message(error);
}

class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() { ::close(fd_); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool ValidateReportImage(std::span<const std::uint8_t> image) {
  const auto at = FindKeyBeforeFirstZero(image, SealKey);
  if (!at || image.size() - *at < SealTextLength) return false;
  return SealMatches(image.subspan(*at, SealTextLength), ImageChecksum(image, *at));
}

bool ValidateReportFile(const std::string& path) {
  return ValidateReportFile(path, kDefaultChunkSize);
}

bool ValidateReportFile(const std::string& path, std::size_t chunkSize) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ReportReadError("cannot open: " + ErrnoText(errno));
  const FileHandle file(fd);

  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw ReportReadError("cannot open: " + ErrnoText(errno));
  if (S_ISDIR(info.st_mode)) throw ReportReadError("is a directory");

  std::vector<std::uint8_t> buffer(std::max<std::size_t>(chunkSize, 1));
  SealScanner scanner;
  while (!scanner.Settled()) {
    const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      throw ReportReadError("read error: " + ErrnoText(errno));
    }
    if (got == 0) break;
    scanner.Feed(std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(got)));
  }
  return scanner.Finish();
}

}  // namespace kzx
