#include "ReportFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <random>

namespace kzx {

namespace {

namespace fs = std::filesystem;

// Longest part of the target's name carried into the temporary name, so that
// a name near the file system's limit still leaves room for the suffix.
constexpr std::size_t TempStemLimit = 200;
constexpr int TempNameAttempts = 32;

// An open file descriptor, closed on scope exit when still open.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now; the errno value of a failing close, otherwise 0.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Writes all bytes and flushes them to the device; the errno value of the
// first failure, otherwise 0.
int WriteAndSync(Descriptor& file, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, SSIZE_MAX);
    const ssize_t written = ::write(file.Get(), bytes.data() + done, chunk);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;
    done += static_cast<std::size_t>(written);
  }
  if (::fsync(file.Get()) != 0) return errno;
  return file.Close();
}

std::string RandomSuffix() {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
  return text;
}

// Creates a new, empty, hidden file beside the target; its path in *tempPath.
int CreateTemporary(const fs::path& folder, const std::string& name, std::string* tempPath, int* fd) {
  const std::string stem = name.substr(0, TempStemLimit);
  for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
    *tempPath = (folder / ("." + stem + "." + RandomSuffix() + ".tmp")).string();
    *fd = ::open(tempPath->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (*fd >= 0) return 0;
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Makes the rename itself durable; a folder that cannot be flushed changes
// nothing about the file, which is complete either way.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP; }

// Gives the complete temporary file the target's name unless that name is
// taken; errno value on failure (EEXIST when taken), otherwise 0. On success
// the temporary name is gone.
int RenameNoReplace(const std::string& temp, const std::string& target) {
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (!Unsupported(errno)) return errno;
  // File systems without the atomic rename flag: a hard link refuses an
  // existing name just as atomically.
  if (::link(temp.c_str(), target.c_str()) == 0) {
    ::unlink(temp.c_str());
    return 0;
  }
  return errno;
}

// Last resort on file systems without hard links: the target is created
// exclusively and written in place; a failure removes what was written.
int WriteExclusively(const std::string& target, std::span<const std::uint8_t> bytes) {
  Descriptor file(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (file.Get() < 0) return errno;
  const int error = WriteAndSync(file, bytes);
  if (error != 0) ::unlink(target.c_str());
  return error;
}

}  // namespace

void WriteReportFile(const std::string& path, std::span<const std::uint8_t> bytes, ExistingFile existing) {
  const fs::path target(path);
  const std::string name = target.filename().string();
  if (name.empty() || name == "." || name == "..") throw ReportWriteError(path, EISDIR);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

  std::string temp;
  int fd = -1;
  int error = CreateTemporary(folder, name, &temp, &fd);
  if (error != 0) throw ReportWriteError(path, error);
  Descriptor file(fd);
  error = WriteAndSync(file, bytes);
  if (error == 0) {
    if (existing == ExistingFile::Replace) {
      error = ::rename(temp.c_str(), path.c_str()) == 0 ? 0 : errno;
    } else {
      error = RenameNoReplace(temp, path);
      if (Unsupported(error) || error == EPERM || error == EMLINK) {
        ::unlink(temp.c_str());
        error = WriteExclusively(path, bytes);
        if (error != 0) throw ReportWriteError(path, error);
        SyncFolder(folder);
        return;
      }
    }
  }
  if (error != 0) {
    ::unlink(temp.c_str());
    throw ReportWriteError(path, error);
  }
  SyncFolder(folder);
}

}  // namespace kzx
